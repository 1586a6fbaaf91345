#pragma once
// MultiplyFloatVariable: multiplies one shared float by another (the reward amount
// by the multiplier the player earned), at once or counting.
//
// DoMultiply(): the target value × multiplier is computed once. Without `animate`
// it is written to `value`, then `onSuccess`. With `animate` `value` is tweened
// from its current value to the target over `duration` seconds with `ease`
// (game time, or real time with `realTime`), written at every step, and
// `onSuccess` comes when the tween completes. A DoMultiply while a count is still
// running replaces it: the new target is computed from the value reached so far.
// The count dies with this component (and its object).

#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace duel {

class MultiplyFloatVariable : public Component {
  public:
    SharedRef<float> value;
    SharedRef<float> multiplier;
    bool animate = false;
    float duration = 0.5f;  // seconds of the count
    Ease ease = kDefaultEase;
    bool realTime = false;
    EditorEvent onSuccess;

    float Multiplier() const { return multiplier.Value(); }
    void SetMultiplier(float newMultiplier) { multiplier.SetValue(newMultiplier); }

    void DoMultiply();

  private:
    Tween count_;
};

}  // namespace duel
