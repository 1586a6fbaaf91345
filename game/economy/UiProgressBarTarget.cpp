/*
 * Maps a fraction onto the bar's range, looking the bar up anew on each call.
 */
#include "game/economy/UiProgressBarTarget.h"

#include "platform/core/GameObject.h"

namespace duel {

UiProgressBar* UiProgressBarTarget::Element() const {
    if (UiProgressBar* b = bar.Get()) return b;
    return gameObject().GetComponent<UiProgressBar>();
}

void UiProgressBarTarget::SetProgress(float progress) {
    UiProgressBar* b = Element();
    if (!b) return;
    // With a range of 20 to 120, 0.25 gives 45; progress is not clamped here.
    const float value = b->minValue + progress * (b->maxValue - b->minValue);
    if (animate)
        b->AnimateTo(value);
    else
        b->SetValue(value);
}

}  // namespace duel
