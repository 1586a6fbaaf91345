#include "game/economy/SkipOfferWithoutReward.h"

#include "game/economy/MultiplyRewardOffer.h"

namespace duel {

void SkipOfferWithoutReward::Awake() {
    if (MultiplyRewardOffer* o = offer.Get()) asInData_ = o->skipToClaimButton;
}

void SkipOfferWithoutReward::OnEnable() {
    MultiplyRewardOffer* o = offer.Get();
    if (!o) return;
    // A constant, so that a shared value the offer read from data is never written.
    o->skipToClaimButton = amount.Value() <= 0.0f ? SharedRef<bool>(true) : asInData_;
}

}  // namespace duel
