#pragma once
// SkipOfferWithoutReward: keeps a reward screen from offering a multiplier on nothing.
// Each time its object is enabled (the screen shows), it sets `offer`'s
// skipToClaimButton: on when `amount` is 0 or less (a lost level without a bounty),
// otherwise back to what the offer held in data. It must come before the offer among
// its object's components, so that the offer, restarting on the same enabling, already
// reads the new value. Without an offer it does nothing.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class MultiplyRewardOffer;

class SkipOfferWithoutReward : public Component {
  public:
    SharedRef<float> amount;  // the reward on offer, in coins
    Ref<MultiplyRewardOffer> offer;

    void Awake() override;
    void OnEnable() override;

  private:
    SharedRef<bool> asInData_{false};  // the offer's own skipToClaimButton
};

}  // namespace duel
