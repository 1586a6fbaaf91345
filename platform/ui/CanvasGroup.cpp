/*
 * Folds the enabled groups from a node up through its parents into one state, or finds the nearest
 * one that gates it. Both walks start at the node itself, skip disabled groups and go no higher
 * than a group that ignores its parents.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace duel {

CanvasGroupState CanvasGroupState::Then(const CanvasGroup& group) const {
    if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
    return {alpha * group.alpha, interactable && group.interactable,
            blocksRaycasts && group.blocksRaycasts};
}

namespace {
const CanvasGroup* EnabledGroup(const GameObject& go) {
    const CanvasGroup* g = go.GetComponent<CanvasGroup>();
    return g && g->enabled() ? g : nullptr;
}
}  // namespace

CanvasGroupState CanvasGroup::EffectiveOf(const GameObject& node) {
    // Walk up to the first group that ignores its parents, then apply downwards.
    std::vector<const CanvasGroup*> groups;
    for (const Transform* t = &node.transform(); t; t = t->parent()) {
        if (const CanvasGroup* g = EnabledGroup(t->gameObject())) {
            groups.push_back(g);
            if (g->ignoreParentGroups) break;
        }
    }
    CanvasGroupState state;
    // Outermost group first: alphas 0.5 above 0.8 take the state from 1 to 0.5 to 0.4. With no
    // groups the defaults stand.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = state.Then(**it);
    return state;
}

const CanvasGroup* CanvasGroup::Blocking(const GameObject& node, bool forInteraction) {
    for (const Transform* t = &node.transform(); t; t = t->parent()) {
        if (const CanvasGroup* g = EnabledGroup(t->gameObject())) {
            // Tested before the ignore check, because a group that ignores its parents still gates
            // its own subtree.
            if (forInteraction ? !g->interactable : !g->blocksRaycasts) return g;
            if (g->ignoreParentGroups) break;
        }
    }
    return nullptr;
}

}  // namespace duel
