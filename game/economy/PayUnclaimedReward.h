#pragma once
// PayUnclaimedReward: pays, as the game starts, a level's reward that was saved as owed
// and never claimed: the program stopped on the level-end screen (killed, or closed)
// after the level had been saved as won. The level's number had moved on with the
// reward owed in the same save (GameManager::NextLevel), and the claim clears it as it
// pays (ClaimReward::settles); what is still owed at the start is paid here, at once,
// into the account, with the owed value cleared in the same file write (SavedTogether.h),
// so a kill during this payment pays it once too. The video multiplier offered on the
// screen is gone with the screen: the reward is paid as it was owed.
//
// The "Transaction" analytics event is that of a claim ("source" = "claim" followed
// by this object's name). A value owed that is not a finite positive amount (a hand-
// edited save) is cleared with a warning and pays nothing.

#include "game/economy/CurrencyAccount.h"
#include "platform/core/Component.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class PayUnclaimedReward : public Component {
  public:
    SharedRef<float> unclaimedReward;
    const CurrencyAccount* currencyAccount = nullptr;

    void Start() override;
    // Pays what is owed now; nothing when nothing is.
    void Pay();
};

}  // namespace duel
