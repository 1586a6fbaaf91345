/*
 * Pushes the current reward into whichever of the two display targets is set; a missing one does
 * not hold back the other.
 */
#include "game/economy/RewardView.h"

#include "platform/math/Scalar.h"

namespace duel {

void RewardView::Refresh() {
    const duel::RewardData& reward = rewardData.Value();
    if (IImageTarget* icon = rewardIconHolder.Get())
        icon->SetImage(reward.currencyType ? reward.currencyType->CurrencyIcon() : Picture());
    if (TextFormatterInt* label = rewardAmountLabel.Get())
        label->SetValue(RoundToInt(reward.Amount()));
}

}  // namespace duel
