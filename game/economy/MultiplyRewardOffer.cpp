#include "game/economy/MultiplyRewardOffer.h"

#include "game/data/ABTestManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Scalar.h"
#include "platform/tween/TweenManager.h"

namespace duel {

void MultiplyRewardOffer::Awake() {
    if (!ABTestManager::DecreasingRVMultiplier) return;
    multiplier.SetValue(decreasingMultiplierMax.Value());
    // Read and written as whole numbers, so the offer steps 10, 9, ... rather than
    // gliding; kept after it completes so that Reinitialize can run it again.
    decreaseTween =
        world()
            .Get<TweenManager>()
            .To<int>([this] { return RoundToInt(multiplier.Value()); },
                     [this](int value) { multiplier.SetValue(static_cast<float>(value)); },
                     RoundToInt(decreasingMultiplierMin.Value()), decreaseSpeed.Value())
            .SetEase(Ease::Linear)
            .SetSpeedBased()
            .SetAutoKill(false)
            .SetTarget(this);
    decreaseTween.Pause();
}

void MultiplyRewardOffer::OnEnable() {
    if (reinitializeOnEnable.Value()) Reinitialize();
}

void MultiplyRewardOffer::OnDisable() {
    decreaseTween.Pause();
}

void MultiplyRewardOffer::Reinitialize() {
    if (skipToClaimButton.Value()) {
        onSkipToClaimButton.Invoke();
        return;
    }
    // Real time: the decline button must come on time even under slow motion.
    world()
        .Get<TweenManager>()
        .DelayedCall(
            declineShowDelay.Value(), [this] { onShowDeclineButton.Invoke(); }, true)
        .SetTarget(this);
    if (ABTestManager::DecreasingRVMultiplier)
        decreaseTween.Restart();
    else
        multiplier.SetValue(defaultMultiplier.Value());
    onReinitialize.Invoke();
}

void MultiplyRewardOffer::ResumeMultiplierDecrease() {
    decreaseTween.Play();
}

void MultiplyRewardOffer::OfferAccepted() {
    // Paused before the event, so that handlers read a multiplier that no longer steps down.
    decreaseTween.Pause();
    onOfferAccepted.Invoke();
}

void MultiplyRewardOffer::OfferDeclined() {
    decreaseTween.Pause();
    onOfferDeclined.Invoke();
}

}  // namespace duel
