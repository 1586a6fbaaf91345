/*
 * Sets up a scene as not yet loaded and copies out its roots as raw pointers, which the scene
 * still owns.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace duel {

Scene::Scene(World& world, std::string name, int buildIndex)
    : Object(std::move(name)), world_(&world), buildIndex_(buildIndex) {}

// Defined here because destroying roots_ needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace duel
