#pragma once
// MultiplyRewardOffer: the multiplier offered on the reward screen for watching a
// rewarded video, and the timing of the offer's buttons. It never touches the
// reward itself: it writes `multiplier`, a shared value that the screen shows and
// that MultiplyFloatVariable applies once the offer is taken.
//
// Two variants, chosen by the DecreasingRVMultiplier switch:
//   fixed        Reinitialize sets the multiplier to `defaultMultiplier`;
//                accepting, declining, disabling and resuming leave it alone.
//   decreasing   on creation the multiplier is set to `decreasingMultiplierMax` and
//                a paused integer tween is made that steps it down linearly to
//                `decreasingMultiplierMin` (rounded) at `decreaseSpeed` units per
//                second (game time) and stops there; with the defaults 10, 9, ...,
//                3 over seven seconds. Reinitialize restarts it from the maximum;
//                accept, decline and disable pause it where it is;
//                ResumeMultiplierDecrease plays it on.
//
// Reinitialize(): with `skipToClaimButton` true only `onSkipToClaimButton` (no
// multiplier change, no decline button). Otherwise: `onShowDeclineButton` is
// scheduled `declineShowDelay` seconds of real time later (a later call does not
// cancel a pending one), the multiplier (re)starts as above, then `onReinitialize`.
// Enabling re-runs Reinitialize when `reinitializeOnEnable` is true.
//
// The switch (ABTestManager::DecreasingRVMultiplier) is read when the component is
// created (Awake) for the tween, and at each call for the rest. Scheduled calls and
// the tween die with this component (and its object).

#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedRef.h"
#include "platform/tween/Tween.h"

namespace duel {

class MultiplyRewardOffer : public Component {
  public:
    SharedRef<bool> skipToClaimButton{true};
    SharedRef<bool> reinitializeOnEnable{false};
    SharedRef<float> defaultMultiplier{5.f};
    SharedRef<float> multiplier;
    SharedRef<float> decreasingMultiplierMax{10.f};
    SharedRef<float> decreasingMultiplierMin{3.f};
    SharedRef<float> decreaseSpeed{1.f};
    Tween decreaseTween;  // the running decrease (decreasing variant only)
    SharedRef<float> declineShowDelay{3.f};
    EditorEvent onReinitialize;
    EditorEvent onOfferAccepted;
    EditorEvent onOfferDeclined;
    EditorEvent onShowDeclineButton;
    EditorEvent onSkipToClaimButton;

    void Reinitialize();
    void ResumeMultiplierDecrease();
    void OfferAccepted();
    void OfferDeclined();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace duel
