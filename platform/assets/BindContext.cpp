/*
 * Finds live objects by walking a path of names down the hierarchy. The factory used decides where
 * the first name is looked up: among the children of a template's root, or among a scene's roots.
 */
#include "platform/assets/BindContext.h"

#include "platform/core/GameObject.h"

namespace duel {

BindContext BindContext::ForTemplate(GameObject& root) {
    BindContext ctx;
    ctx.root_ = &root;
    return ctx;
}

BindContext BindContext::ForScene(std::vector<GameObject*> roots) {
    BindContext ctx;
    ctx.roots_ = std::move(roots);
    return ctx;
}

// The first match wins among equal names. An empty path gives the template's root, but null in a
// scene.
GameObject* BindContext::Resolve(const ObjectPath& path) const {
    std::size_t step = 0;
    Transform* at = nullptr;
    if (root_) {
        at = &root_->transform();
    } else {
        if (path.names.empty()) return nullptr;
        for (GameObject* r : roots_) {
            if (r->name() == path.names[0]) {
                at = &r->transform();
                break;
            }
        }
        step = 1;
    }
    for (; at && step < path.names.size(); ++step) {
        Transform* next = nullptr;
        for (int i = 0; i < at->childCount(); ++i) {
            if (at->GetChild(i)->gameObject().name() == path.names[step]) {
                next = at->GetChild(i);
                break;
            }
        }
        at = next;
    }
    return at ? &at->gameObject() : nullptr;
}

}  // namespace duel
