/*
 * Keeps a game object's own state and its owned subtree, and tells the World when a tag, the
 * active flag or the component list changes. Whether an object is active in the hierarchy is
 * cached and recomputed from the top down.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace duel {

GameObject::GameObject(World& world, std::string name)
    : Object(std::move(name)), world_(&world), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing sees a half-destroyed parent.
    transform_.children_.clear();
    components_.clear();
}

void GameObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    world_->TreesChanged();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->ActiveChanged(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner is set and the component stored before the World hears of it, since world() and
    // transform() go through the owner.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    world_->ComponentAdded(*c);
    return c;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : transform_.children_) child->SetSceneRecursive(scene);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = parentActive && activeSelf_ && scene_ && scene_->isLoaded();
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        // Parents are collected ahead of their children, and nothing is notified during the walk.
        changed.push_back(this);
    }
    for (auto& child : transform_.children_) child->UpdateActiveInHierarchy(now, changed);
}

}  // namespace duel
