#include "game/economy/ClaimReward.h"

#include <cmath>
#include <functional>
#include <string>

#include "game/economy/EconomyAnalytics.h"
#include "game/economy/SavedTogether.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

namespace duel {

void ClaimReward::DoClaim() {
    if (!currencyAccount || countUp_.IsActive()) return;
    const CurrencyAccount* account = currencyAccount;
    const float amount = reward.Value().Amount();
    const float before = account->Balance();
    economy::TrackEvent("Transaction", {{"source", "claim" + gameObject().name()},
                                        {"total_balance", before},
                                        {"quantity", amount},
                                        {"type", std::string("coins")}});
    if (!animate) {
        StageForNextSave(settles, 0.0f);
        account->Deposit(amount);
        ConfirmSaved(settles);
        onClaimed.Invoke();
        return;
    }
    SharedVar<float>* var = account->balance.Var();
    target_ = CurrencyAccount::AsStored(before + amount);
    auto countTo = [&](std::function<float()> get, std::function<void(float)> set, float to,
                       std::function<void()> done) {
        countUp_ = world()
                       .Get<TweenManager>()
                       .To<float>(std::move(get), std::move(set), to, duration)
                       .SetEase(ease)
                       .SetRealTime(realTime)
                       .SetTarget(this)
                       .OnComplete(std::move(done));
    };
    if (!var || !std::isfinite(target_)) {
        // A constant balance has nothing to save; a bad amount is refused step by step.
        countTo([account] { return account->Balance(); },
                [account](float value) { account->SetBalance(value); }, before + amount,
                [this] { onClaimed.Invoke(); });
        return;
    }
    // The reward is on disk before the first step; the steps only show the count, of
    // the reward onto whatever the balance is (see OnBalanceWritten).
    base_ = before;
    shown_ = before;
    counted_ = 0.f;
    reward_ = target_ - before;  // a whole number, as the account rounds
    StageForNextSave(settles, 0.0f);
    var->SaveAhead(target_);
    ConfirmSaved(settles);
    written_ = var->OnChanged([this, var](const float& value) { OnBalanceWritten(*var, value); });
    countTo([this] { return counted_; },
            [this, var](float counted) {
                counted_ = counted;
                shown_ = CurrencyAccount::AsStored(base_ + counted_);
                stepping_ = true;
                var->ShowValue(shown_);
                stepping_ = false;
            },
            reward_,
            [this, var] {
                written_.Disconnect();
                var->Save();  // what it holds now is what was saved ahead
                onClaimed.Invoke();
            });
}

void ClaimReward::OnBalanceWritten(SharedVar<float>& var, float value) {
    if (stepping_) return;
    // Another write during the count (a purchase, say) changed the balance the reward is
    // counted onto: the rest of the reward goes on counting on top of it, and the file,
    // which that write just made short of the reward still to come, holds the whole again.
    base_ += value - shown_;
    shown_ = value;
    target_ = CurrencyAccount::AsStored(base_ + reward_);
    var.SaveAhead(target_);
}

void ClaimReward::OnDestroy() {
    written_.Disconnect();
    if (!countUp_.IsActive() || countUp_.IsComplete() || !currencyAccount) return;
    countUp_.Kill();
    // A count to no number (refused step by step) has no target to jump to.
    if (!std::isfinite(target_)) return;
    // Gone mid-count: the balance shows (and keeps) what was granted.
    if (SharedVar<float>* var = currencyAccount->balance.Var()) var->SetValue(target_);
}

}  // namespace duel
