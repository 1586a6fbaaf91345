#pragma once
// BindContext: while a tree built from data gets its field values (before any of
// its components wakes), resolves the tree's path references to the objects built.
//
// Data assets and shared vars bind with an empty context: paths never reach them
// (the loader refuses paths outside object trees).

#include <vector>

#include "platform/assets/ObjectPath.h"

namespace duel {

class GameObject;

class BindContext {
  public:
    BindContext() = default;
    // A template instance: paths start at its root.
    static BindContext ForTemplate(GameObject& root);
    // A scene: a path's first name is one of these roots.
    static BindContext ForScene(std::vector<GameObject*> roots);

    // The object the path names, or null (paths are checked at load, so null means
    // the tree was changed by code while it was being bound).
    GameObject* Resolve(const ObjectPath& path) const;

  private:
    GameObject* root_ = nullptr;
    std::vector<GameObject*> roots_;
};

}  // namespace duel
