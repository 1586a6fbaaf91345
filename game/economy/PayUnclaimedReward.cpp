/*
 * Settles a saved debt in one pass at start. Nothing owed or no account returns early, an unusable
 * amount is zeroed with a warning, and a valid one is reported, then paid.
 */
#include "game/economy/PayUnclaimedReward.h"

#include <cmath>
#include <string>

#include "game/economy/EconomyAnalytics.h"
#include "game/economy/SavedTogether.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SavedPrefs.h"

namespace duel {

void PayUnclaimedReward::Start() {
    Pay();
}

void PayUnclaimedReward::Pay() {
    const float owed = unclaimedReward.Value();
    // Without an account the debt is left standing, so a later call can still pay it.
    if (owed == 0.0f || !currencyAccount) return;
    PrefsStore* store = world().Get<SavedPrefs>().store;
    if (!std::isfinite(owed) || owed < 0.0f) {
        const SharedVar<float>* var = unclaimedReward.Var();
        log::Warning(
            "{}: the unclaimed reward '{}' holds {}, not an amount of coins; it is "
            "cleared and pays nothing",
            store && !store->InMemory() ? store->FilePath().string() : "the save",
            var ? var->PersistentKey() : std::string("UnclaimedReward"), owed);
        unclaimedReward.SetValue(0.0f);
        return;
    }
    // Sent ahead of the deposit, so total_balance excludes the reward: 100 held and 40 owed
    // reports 100 and 40.
    economy::TrackEvent("Transaction", {{"source", "claim" + gameObject().name()},
                                        {"total_balance", currencyAccount->Balance()},
                                        {"quantity", owed},
                                        {"type", std::string("coins")}});
    // Staged before the deposit so that its write carries the zero too.
    StageForNextSave(unclaimedReward, 0.0f);
    currencyAccount->Deposit(owed);
    ConfirmSaved(unclaimedReward);
}

}  // namespace duel
