#pragma once
// ClaimReward: pays a reward into a currency account, at once or counting the
// balance up.
//
// DoClaim():
//   1. the "Transaction" analytics event: "source" = "claim" followed directly by
//      this object's name, "total_balance" = the balance before the claim,
//      "quantity" = the reward amount, "type" = "coins";
//   2. without `animate`: Deposit the amount (by its magnitude, as every deposit),
//      then `onClaimed`;
//   3. with `animate`: the reward (the amount with its sign, rounded as the account
//      rounds) is counted into the balance over `duration` seconds with `ease`; every
//      step writes the balance, a whole number, and its listeners follow; `onClaimed`
//      when the count completes. The count adds onto whatever the balance is: another
//      write during it (a purchase) is kept, and the rest of the reward is counted on
//      top of it (a saved balance: onto the saved one). The count-up runs in game time, or in real
//      time with `realTime` (a screen shown while the game is slowed still counts at its own pace).
//
// Saving. A persistent balance is saved once, with the target, as the count starts:
// the reward is the player's from then on, whenever the program stops. The steps only
// show the balance (SharedVar::ShowValue); it is saved again as the count ends (no file
// write: the entry already holds it). Another write during the count saves the new
// balance with the whole reward at once (one more file write). If the component goes mid-count (its
// screen unloaded, the program closing) the balance jumps to the target.
//
// Settling. `settles` is the reward saved as owed that this claim pays (the level's,
// saved with the level's number as it moved on): it is cleared in the same file write
// that saves the payment (SavedTogether.h), so that a program killed at any moment has
// either the reward owed or the coins paid, never neither and never both. A claim that
// pays nothing into a saved balance (a constant one, a bad amount) leaves it alone.
//
// A claim while a count-up is still running is ignored: two count-ups writing one
// balance would each undo the other's steps and lose coins. Without an account
// nothing is paid and nothing is invoked. The count-up dies with this component
// (and its object); disabling it does not stop it.

#include "game/data/RewardData.h"
#include "game/economy/CurrencyAccount.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace duel {

class ClaimReward : public Component {
  public:
    SharedRef<RewardData> reward;
    const CurrencyAccount* currencyAccount = nullptr;
    bool animate = false;
    float duration = 1.f;  // seconds of the count-up
    Ease ease = kDefaultEase;
    bool realTime = false;
    EditorEvent onClaimed;
    SharedRef<float> settles;  // the reward owed that the payment settles; unset: none

    void DoClaim();
    void OnDestroy() override;

    // A count-up is under way.
    bool IsCounting() const { return countUp_.IsPlaying(); }

  private:
    void OnBalanceWritten(SharedVar<float>& var, float value);

    Tween countUp_;
    float target_ = 0.f;   // the balance the running count-up ends on
    float reward_ = 0.f;   // what it counts, rounded as the account rounds
    float counted_ = 0.f;  // how much of it is shown so far
    float base_ = 0.f;     // the balance it counts onto (other writes move it)
    float shown_ = 0.f;    // the balance its last step showed
    bool stepping_ = false;
    Connection written_;  // other writes to the balance while it counts
};

}  // namespace duel
