#pragma once
// Tween: the handle of a value tween or a delayed call (see TweenHandle for the
// handle's lifetime rules, TweenManager for making one).
//
// A value tween reads its start value from its getter when it starts (after its
// delay) and writes getter-start -> end through its setter every frame, shaped by
// its ease, over its duration.

#include "platform/tween/Ease.h"
#include "platform/tween/TweenSettings.h"

namespace duel {

class Tween : public TweenSettings<Tween> {
  public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Reads the duration as a speed: units per second (degrees per second for
    // rotations). The duration becomes distance / speed when the tween starts; a
    // speed of 0 or less completes it at once. Ignored inside a sequence, whose
    // timeline must be known when it is built.
    Tween& SetSpeedBased(bool speedBased = true);
    // Runs the other way: from the given end value to the value the getter reads
    // at the start (that start value is written on the first frame).
    Tween& From();

  private:
    friend class TweenManager;
    using TweenSettings<Tween>::TweenSettings;
};

}  // namespace duel
