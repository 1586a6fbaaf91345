#pragma once
// CanvasGroup: fades and gates a whole UI subtree.
//
// `alpha` multiplies the opacity of everything at and under its object;
// `interactable` false makes every button there unclickable; `blocksRaycasts`
// false lets taps pass through everything there to what lies beneath. Groups
// nest: alphas multiply and the flags must hold in every group above an element,
// up to and including the first group that sets `ignoreParentGroups`. A disabled
// CanvasGroup component has no effect.

#include "platform/core/Component.h"
#include "platform/ui/CanvasGroupState.h"

namespace duel {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The state the enabled groups at and above `node` give it.
    static CanvasGroupState EffectiveOf(const GameObject& node);
    // The nearest enabled group at or above `node` that stops interaction (not
    // interactable, or not taking taps, as asked), within the groups that count
    // for it; null when none does.
    static const CanvasGroup* Blocking(const GameObject& node, bool forInteraction);
};

}  // namespace duel
