#pragma once
// GameObject: a named node in a scene with a tag, a layer, an active flag, one
// Transform and an ordered list of components. Owned by its scene (roots) or by its
// parent; never by a component. Create with World::CreateGameObject, remove with
// World::Destroy (deferred to the end of the frame).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace duel {

class Scene;
class World;

class GameObject : public Object {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return *world_; }
    Scene* scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (first time) and OnEnable on the live components of the
    // subtree, parents first; deactivating runs OnDisable and stops their routines.
    void SetActive(bool active);
    // Destroy was called on this object or an ancestor (it dies at the end of the frame).
    bool destroyQueued() const { return destroyQueued_; }

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        return static_cast<T*>(AddComponent(MakeComponent<T>(std::forward<A>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const {
        return components_[static_cast<std::size_t>(index)].get();
    }

    // Components asked to be destroyed are still found until they die at the end of the frame.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentCast<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        }
    }
    // Self included, depth first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (int i = 0; i < transform_.childCount(); ++i) {
            if (T* t =
                    transform_.GetChild(i)->gameObject().GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Self included, then up the parents.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        }
        return nullptr;
    }

  private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (int i = 0; i < transform_.childCount(); ++i) {
            transform_.GetChild(i)->gameObject().CollectInChildren(out, includeInactive);
        }
    }

    void SetSceneRecursive(Scene* scene);
    // Recomputes activeInHierarchy for this subtree; collects the objects that changed.
    void UpdateActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed);

    World* world_;
    Scene* scene_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true once placed in a scene with active parents
    bool destroyQueued_ = false;
};

}  // namespace duel
