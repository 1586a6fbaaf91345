#pragma once
// AssetDatabase: the game's data, loaded from one assets root (a World service).
//
// Layout of an assets root (every file JSON; comments allowed):
//   project.json        {"scenes": ["main", "backdrops/city"], "layers": {"10": "Player"}}
//                       the scene build list (build index = position) and layer names
//   data/**.json        one data asset per file, id = path under data/ without
//                       ".json": data/weapons/revolver.json is "weapons/revolver",
//                       {"type": "WeaponAsset", "shootSfx": "Revolver_Shoot", ...}
//   vars/**.json        shared vars, an array per file:
//                       [{"name": "CurrentLevel", "kind": "int", "value": 1,
//                         "persistent": {"key": "level", "default": 1}},
//                        {"name": "CurrentEnemy", "kind": "CharacterData", "value": {...}},
//                        {"name": "CurrentWeapon", "kind": "asset:WeaponAsset", "value":
//                        "asset:weapons/revolver"},
//                        {"list": "BonusBackdrops", "kind": "SceneRecord", "items": [{...},
//                        {...}]}]
//                       (a "list" entry makes a shared list; its kind is that of a var;
//                       {"list": "PowerUps", "kind": "asset:PowerupAsset", "itemsFrom":
//                       "powerups"} lists every asset of the kind under data/powerups/,
//                       in id order)
//   templates/**.json   one object tree per file, id = path under templates/
//   scenes/**.json      {"objects": [tree, ...]}, id = path under scenes/
// Other folders (localization, sounds) are not read here.
//
// An object tree (a template file, or each entry of a scene's "objects"):
//   {"name": "Shooter", "tag": "Player", "layer": "Player", "active": true,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Probe", "enabled": true, "weapon": "asset:weapons/revolver",
//                    "head": "@Body/Head", "level": "var:CurrentLevel"}],
//    "children": [{"name": "Body", "children": [{"name": "Head"}]},
//                 {"template": "props/gun", "name": "Gun", "position": [0.4, 1.2, 0],
//                  "overrides": [{"target": "@Muzzle", "component": "Flash", "fields": {"size":
//                  2}},
//                                {"target": "@", "active": false}]}]}
// Every key is optional (a template's root is named after its file). Rotations
// are Euler degrees; layers are names. A node with "template" is an instance of
// that template: its own keys change the instance's root, its components and
// children are added after the template's, and each override changes an object
// inside it ("target" relative to the instance root; the override's values,
// like every other value of the file, are in the file's own tree). A template's
// root may itself be an instance (a variant of another template). Field values
// are written as FieldCodecs.h lists; paths as ObjectPath.h says.
//
// Load() reads and checks EVERYTHING before anything runs: every value of every
// asset, var, template and scene is decoded and every reference resolved (assets
// by type, templates, vars, paths inside trees, wired methods), and every field
// holds to the rules its type's registration declares (FieldRules.h). It reports every
// fault it finds; with any fault the database stays empty and the program must
// not start (LoadReport::ExitCode() is 2). Templates and scenes are kept parsed:
// building them never reads a file again.
//
// Assets, templates and vars live as long as the database (the World): pointers,
// TemplateRefs and SharedRefs to them stay valid that long.

#include <glm/fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/LoadError.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/WorldService.h"
#include "platform/shared/SharedVarRegistry.h"

namespace duel {

class GameObject;
class PrefsStore;
class Scene;
class Transform;
class TypeRegistry;
struct AssetStore;

struct AssetLoadOptions {
    std::filesystem::path root;
    std::shared_ptr<const TypeRegistry> types;
    // Where persistent shared vars keep their values; null: an in-memory store of the database's
    // own.
    PrefsStore* prefs = nullptr;
    // Give the SceneManager the build list and build its scenes from their files.
    bool installSceneSource = true;
    // The program starts with the build list's first scene: an empty list is a fault.
    bool needsAScene = false;
    // Sets of names, beyond the load's own, that text fields may be declared to name
    // (FieldRules::names), such as "term": each tells why a name is not in it (empty
    // when it is).
    std::map<std::string, std::function<std::string(std::string_view name)>, std::less<>> names{};
};

class AssetDatabase : public WorldService {
  public:
    explicit AssetDatabase(World& world);
    ~AssetDatabase() override;

    // Once per World. The prefs store (if given) and the registry must outlive the database.
    LoadReport Load(AssetLoadOptions options);
    bool loaded() const { return store_ != nullptr; }
    const std::filesystem::path& root() const { return root_; }

    // The data asset `id` when it is a T (or a kind registered with T as base); null otherwise.
    template <class T>
    const T* Get(std::string_view id) const {
        return static_cast<const T*>(FindAs(id, typeid(T)));
    }
    // Every data asset that is a T, in id order.
    template <class T>
    std::vector<const T*> GetAll() const {
        std::vector<const T*> out;
        for (const std::string& id : AssetIds()) {
            if (const T* t = Get<T>(id)) out.push_back(t);
        }
        return out;
    }
    const AssetHandle* FindAsset(std::string_view id) const;
    std::vector<std::string> AssetIds() const;
    // The id of a loaded asset ("" for anything else).
    std::string_view IdOf(const void* asset) const;

    // Shared vars: made from vars/ at load; code may add more (records, lists) at any time.
    SharedVarRegistry& vars() { return vars_; }

    // Templates. An empty TemplateRef for an unknown id.
    TemplateRef FindTemplate(std::string_view id) const;
    // Builds an instance: under `parent` (null: a root of the active scene) at the
    // world `position` and `rotation`. Awake/OnEnable of its components run once
    // every object and value of the instance is in place (at the end of the
    // outermost construction scope). Null for an empty reference.
    GameObject* Instantiate(TemplateRef t, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // The same, keeping the template root's own position, rotation and scale (local to `parent`).
    GameObject* Instantiate(TemplateRef t, Transform* parent = nullptr);
    // By id; an unknown id logs an error and gives null.
    GameObject* Instantiate(std::string_view templateId, const glm::vec3& position,
                            const glm::quat& rotation, Transform* parent = nullptr);

    // Scenes.
    const std::vector<std::string>& buildList() const;
    bool HasScene(std::string_view id) const;
    // Fills `scene` with the objects of scene `id` (false with `error` when there is no such
    // scene).
    bool BuildScene(std::string_view id, Scene& scene, std::string& error);
    // Hands the build list and this database as scene source to the World's SceneManager.
    void InstallSceneSource();

    const TypeRegistry& types() const { return *types_; }

  private:
    // The asset `id` seen as a `type` (its own type or a base), null when it is neither.
    const void* FindAs(std::string_view id, const std::type_info& type) const;

    World& world_;
    std::shared_ptr<const TypeRegistry> types_;
    std::unique_ptr<PrefsStore> ownPrefs_;
    SharedVarRegistry vars_;
    std::unique_ptr<AssetStore> store_;
    std::filesystem::path root_;
    bool sourceInstalled_ = false;
};

}  // namespace duel
