#pragma once
// AssetLoader: one load of an assets root into an AssetStore. Internal to the
// assets module; AssetDatabase::Load is the way in. See AssetDatabase.h for the
// folders and file formats.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetStore.h"
#include "platform/assets/DecodeSources.h"
#include "platform/assets/LoadError.h"

namespace duel {

class DecodeContext;
class Layers;
class PrefsStore;

class AssetLoader final : public DecodeSources {
  public:
    using NameSets =
        std::map<std::string, std::function<std::string(std::string_view name)>, std::less<>>;
    AssetLoader(const TypeRegistry& types, Layers& layers, SharedVarRegistry& vars,
                PrefsStore& prefs, NameSets names = {});
    ~AssetLoader() override;

    // Fills `out`; every fault found is in the report (`out` is then incomplete).
    // With `needsAScene`, an empty build list is one.
    LoadReport Load(const std::filesystem::path& root, AssetStore& out, bool needsAScene = false);

    const TypeRegistry& types() const override { return types_; }
    const AssetHandle* FindAsset(std::string_view id) const override;
    SharedVarRegistry& vars() const override { return vars_; }
    const ObjectTemplate* FindTemplate(std::string_view id) const override;
    const Component* Prototype(const TypeInfo& type) override;
    std::string NameFault(std::string_view set, std::string_view name) const override;
    const std::vector<std::string>& BuildList() const override { return store_->buildList; }

  private:
    struct File {
        std::string rel;  // "templates/bullets/fire.json"
        std::string id;   // "bullets/fire"
        nlohmann::json json;
    };
    std::vector<File> ReadFolder(const std::filesystem::path& root, const std::string& folder);
    void ReadProject(const std::filesystem::path& root);
    void MakeAssetShells(const std::vector<File>& files);
    void MakeVars(const std::vector<File>& files);
    void MakeRecordVar(const nlohmann::json& description, DecodeContext& ctx);
    void MakeList(const nlohmann::json& description, DecodeContext& ctx);
    void DecodeAssets(const std::vector<File>& files);
    void CheckBuildList(bool needsAScene);

    const TypeRegistry& types_;
    Layers& layers_;
    SharedVarRegistry& vars_;
    PrefsStore& prefs_;
    NameSets names_;
    LoadReport report_;
    AssetStore* store_ = nullptr;
    std::map<const TypeInfo*, std::unique_ptr<Component>> prototypes_;
};

}  // namespace duel
