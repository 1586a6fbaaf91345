/*
 * Polls the SDK from an endless routine, started on enable and ended on disable through the stored
 * handle.
 */
#include "game/economy/RewardedAdAvailableUpdater.h"

#include "platform/sdk/TesselKit.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

namespace {
constexpr double kCheckSeconds = 0.1;
}

void RewardedAdAvailableUpdater::OnEnable() {
    loop_ = StartRoutine(Watch());
}

void RewardedAdAvailableUpdater::OnDisable() {
    StopRoutine(loop_);
    loop_ = {};
}

Routine RewardedAdAvailableUpdater::Watch() {
    for (;;) {
        // Suspends on each pass; without this wait the loop would never hand control back.
        co_await WaitSeconds(kCheckSeconds);
        const bool available = TesselKit::IsRewardedVideoAvailable();
        if (available != outIsRewardedAdAvailable.Value())
            outIsRewardedAdAvailable.SetValue(available);
    }
}

}  // namespace duel
