#pragma once
// CanvasGroupState: what the canvas groups at and above a UI element make of it:
// the product of their alphas and whether all of them let it be interacted with
// and take taps.

namespace duel {

class CanvasGroup;

struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // This state with `group` applied below it (the group alone when it ignores
    // its parents' groups).
    CanvasGroupState Then(const CanvasGroup& group) const;
};

}  // namespace duel
