#include "game/economy/ClaimReward.h"

#include <string>

#include "game/economy/EconomyAnalytics.h"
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
        account->Deposit(amount);
        onClaimed.Invoke();
        return;
    }
    countUp_ = world()
                   .Get<TweenManager>()
                   .To<float>([account] { return account->Balance(); },
                              [account](float value) { account->SetBalance(value); }, before + amount, duration)
                   .SetEase(ease)
                   .SetRealTime(realTime)
                   .SetTarget(this)
                   .OnComplete([this] { onClaimed.Invoke(); });
}

}  // namespace duel
