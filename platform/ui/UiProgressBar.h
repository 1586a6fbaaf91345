#pragma once
// UiProgressBar: a progress indicator showing `value` between `minValue` and
// `maxValue`.
//
// With a `fillImage` the bar shows itself through that image's fill amount (kept
// at the normalised value whenever the value changes through these operations,
// and when the bar is enabled); without one the front end draws a plain bar of
// `backgroundColor` filled left to right with `fillColor`.
//
// AnimateTo runs the value to a target over `animationDuration` seconds (game
// time, or real time with `realTime`), with the tween facility's default ease;
// SetValue, a new AnimateTo or destroying the bar stops a running animation.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiImage.h"

namespace duel {

class UiProgressBar : public Component {
  public:
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Ref<UiImage> fillImage;
    Color fillColor = Color::White();
    Color backgroundColor{0.0f, 0.0f, 0.0f, 0.5f};
    float animationDuration = 0.3f;
    bool realTime = false;

    // Sets the value at once, clamped to the range.
    void SetValue(float v);
    // A new range; the value is clamped into it.
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(minValue, max); }
    // Animates the value to `target` (clamped) over `animationDuration`, or `duration`.
    void AnimateTo(float target);
    void AnimateTo(float target, float duration);
    bool animating() const { return animation_.IsActive(); }

    // The value's place in the range, 0 to 1 (0 for an empty range).
    float normalized() const;

    void OnEnable() override;

  private:
    void Write(float v);
    float Clamped(float v) const;

    Tween animation_;
};

}  // namespace duel
