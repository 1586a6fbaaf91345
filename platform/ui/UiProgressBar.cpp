/*
 * Sends value changes through Write, which stores the value and refreshes the fill image together,
 * whether the change is immediate or one step of a tween.
 */
#include "platform/ui/UiProgressBar.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

namespace duel {

float UiProgressBar::Clamped(float v) const {
    // std::clamp needs its low bound not above its high one, so a range given backwards is sorted
    // first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    return std::clamp(v, low, high);
}

float UiProgressBar::normalized() const {
    const float range = maxValue - minValue;
    // An empty or backwards range reads as 0 and skips the division; otherwise 30 in a range of 20
    // to 60 gives 0.25.
    if (range <= 0.0f) return 0.0f;
    return std::clamp((value - minValue) / range, 0.0f, 1.0f);
}

void UiProgressBar::Write(float v) {
    value = v;
    if (UiImage* image = fillImage.Get()) image->SetFillAmount(normalized());
}

void UiProgressBar::SetValue(float v) {
    // A tween still running would overwrite the new value at its next step.
    animation_.Kill();
    Write(Clamped(v));
}

void UiProgressBar::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    Write(Clamped(value));
}

void UiProgressBar::AnimateTo(float target) {
    AnimateTo(target, animationDuration);
}

void UiProgressBar::AnimateTo(float target, float duration) {
    animation_.Kill();
    // The end is clamped here because the tween's setter writes values as they come.
    const float end = Clamped(target);
    if (duration <= 0.0f) {
        Write(end);
        return;
    }
    // Bound to this component: the tween dies with it, so `this` stays valid in the setter.
    animation_ =
        world()
            .Get<TweenManager>()
            .To<float>([this] { return value; }, [this](float v) { Write(v); }, end, duration)
            .SetTarget(this)
            .SetRealTime(realTime);
}

void UiProgressBar::OnEnable() {
    if (UiImage* image = fillImage.Get()) image->SetFillAmount(normalized());
}

}  // namespace duel
