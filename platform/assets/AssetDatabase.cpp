/*
 * Holds the loaded assets and answers lookups and build requests from them. Load runs an
 * AssetLoader into a fresh store and keeps that store only when the report has no fault, so a null
 * store_ is how lookups know there is nothing to search. Instantiate and BuildScene share one
 * sequence: open a construction scope, build the tree, bind its values, let the scope end. Once
 * InstallSceneSource has run, the SceneManager calls back into BuildScene until the destructor
 * detaches it.
 */
#include "platform/assets/AssetDatabase.h"

#include <fmt/format.h>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/TreeBuilder.h"
#include "platform/assets/TypeInfo.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"

namespace duel {

AssetDatabase::AssetDatabase(World& world) : world_(world) {}

AssetDatabase::~AssetDatabase() {
    // The SceneManager outlives the services: it must not call into a dead database.
    if (sourceInstalled_) world_.scenes().SetSceneSource(nullptr);
}

LoadReport AssetDatabase::Load(AssetLoadOptions options) {
    LoadReport report;
    // types_ is set before loading starts, so a load that failed also blocks a second attempt,
    // which would meet the vars the first one had already made. A call without a registry returns
    // before that point and may be repeated.
    if (loaded() || types_) {
        report.Add(
            LoadError{options.root.string(), "", "the assets of this world are already loaded"});
        return report;
    }
    if (!options.types) {
        report.Add(LoadError{options.root.string(), "", "no type registry given"});
        return report;
    }
    types_ = options.types;
    root_ = options.root;
    PrefsStore* prefs = options.prefs;
    if (!prefs) {
        // Kept in a member because the loader takes the store by reference and persistent vars may
        // use it after Load returns.
        ownPrefs_ = std::make_unique<PrefsStore>();
        prefs = ownPrefs_.get();
    }
    auto store = std::make_unique<AssetStore>();
    AssetLoader loader(*types_, world_.layers(), vars_, *prefs, std::move(options.names));
    report = loader.Load(options.root, *store, options.needsAScene);
    if (!report.ok()) return report;
    store_ = std::move(store);
    if (options.installSceneSource) InstallSceneSource();
    log::Info("Assets loaded from {}: {} data assets, {} templates, {} scenes, {} shared vars",
              root_.string(), store_->assets.size(), store_->templates.size(),
              store_->scenes.size(), vars_.VarCount());
    return report;
}

const AssetHandle* AssetDatabase::FindAsset(std::string_view id) const {
    if (!store_) return nullptr;
    auto it = store_->assets.find(id);
    return it == store_->assets.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetDatabase::AssetIds() const {
    std::vector<std::string> out;
    if (store_) {
        for (const auto& [id, h] : store_->assets) out.push_back(id);
    }
    return out;
}

const void* AssetDatabase::FindAs(std::string_view id, const std::type_info& type) const {
    const AssetHandle* h = FindAsset(id);
    const TypeInfo* want = types_ ? types_->Find(type) : nullptr;
    if (!h || !want || !h->type->IsA(*want)) return nullptr;
    // The handle keeps its object type-erased as the record type the file declared, so a base is
    // reached through Upcast, not by reinterpreting the pointer.
    return h->type->Upcast(h->object.get(), *want);
}

std::string_view AssetDatabase::IdOf(const void* asset) const {
    if (!store_) return {};
    // Matches the address the object was created at. The returned view points into the store, so
    // it lasts as long as the database.
    auto it = store_->assetIds.find(asset);
    return it == store_->assetIds.end() ? std::string_view{} : std::string_view(it->second);
}

TemplateRef AssetDatabase::FindTemplate(std::string_view id) const {
    if (!store_) return {};
    auto it = store_->templates.find(id);
    return it == store_->templates.end() ? TemplateRef() : TemplateRef(it->second.get());
}

GameObject* AssetDatabase::Instantiate(TemplateRef t, const glm::vec3& position,
                                       const glm::quat& rotation, Transform* parent) {
    if (!t) return nullptr;
    // Declared before the builder so that it ends last: Awake and OnEnable wait for it, and by
    // then the root is placed and Bind has run.
    World::ConstructionScope construction(world_);
    TreeBuilder builder(world_);
    GameObject* root = builder.BuildTemplate(*t.get(), parent);
    root->transform().SetPositionAndRotation(position, rotation);
    builder.Bind();
    return root;
}

GameObject* AssetDatabase::Instantiate(TemplateRef t, Transform* parent) {
    if (!t) return nullptr;
    World::ConstructionScope construction(world_);
    TreeBuilder builder(world_);
    GameObject* root = builder.BuildTemplate(*t.get(), parent);
    builder.Bind();
    return root;
}

GameObject* AssetDatabase::Instantiate(std::string_view templateId, const glm::vec3& position,
                                       const glm::quat& rotation, Transform* parent) {
    TemplateRef t = FindTemplate(templateId);
    if (!t) {
        log::Error("Instantiate: no template \"{}\"", templateId);
        return nullptr;
    }
    return Instantiate(t, position, rotation, parent);
}

const std::vector<std::string>& AssetDatabase::buildList() const {
    // The function returns a reference, so the unloaded case needs a list that outlives the call.
    static const std::vector<std::string> kNone;
    return store_ ? store_->buildList : kNone;
}

bool AssetDatabase::HasScene(std::string_view id) const {
    return store_ && store_->scenes.count(std::string(id));
}

bool AssetDatabase::BuildScene(std::string_view id, Scene& scene, std::string& error) {
    if (!store_) {
        error = "the assets are not loaded";
        return false;
    }
    auto it = store_->scenes.find(id);
    if (it == store_->scenes.end()) {
        error = fmt::format("no scene \"{}\" in {}", id, root_.string());
        return false;
    }
    World::ConstructionScope construction(world_);
    TreeBuilder builder(world_);
    builder.BuildScene(it->second, scene);
    builder.Bind();
    return true;
}

void AssetDatabase::InstallSceneSource() {
    world_.scenes().SetBuildList(buildList());
    // The scene's name is used as its id. The callback captures `this`, which is why
    // sourceInstalled_ must be set for the destructor to remove it.
    world_.scenes().SetSceneSource([this](Scene& scene, std::string& error) {
        return BuildScene(scene.name(), scene, error);
    });
    sourceInstalled_ = true;
}

}  // namespace duel
