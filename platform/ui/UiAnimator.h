#pragma once
// UiAnimator: named looks of a UI element (its scale and opacity, and whether it
// takes taps), played by name with a tween from wherever the element is now.
//
// Play(name) moves the element's local scale (x and y) and its canvas group's alpha to
// the state's over the state's `duration` seconds (at once for 0), with its ease, in
// real time with `realTime`. The group takes taps (interactable, blocks raycasts) as
// the state says from the moment it is played. A name no state has is warned about and
// changes nothing. The group is `canvasGroup`, else the one on the same object (added
// when there is none).

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace duel {

class CanvasGroup;

class UiAnimator : public Component {
  public:
    struct State {
        std::string name;
        float scale = 1.0f;
        float alpha = 1.0f;
        bool interactable = true;
        float duration = 0.25f;
        Ease ease = Ease::OutQuad;
    };

    std::vector<State> states;
    Ref<CanvasGroup> canvasGroup;
    bool realTime = true;

    void Play(std::string_view name);
    // The state played last ("" before any).
    const std::string& currentState() const { return current_; }

  private:
    CanvasGroup& Group();

    std::string current_;
    Tween scale_;
    Tween alpha_;
};

}  // namespace duel
