#pragma once
// Scene: a set of root game objects loaded together (a backdrop, the main scene).
// Owns its roots, which own their children. Made and removed by the SceneManager.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace duel {

class GameObject;
class World;

class Scene : public Object {
  public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene() override;

    World& world() const { return *world_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* GetRoot(int index) const { return roots_[static_cast<std::size_t>(index)].get(); }
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class World;
    World* world_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace duel
