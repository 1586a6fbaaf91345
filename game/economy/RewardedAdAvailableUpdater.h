#pragma once
// RewardedAdAvailableUpdater: keeps a shared flag equal to whether the publisher
// SDK has a rewarded video ready, for the screens that offer one (upgrade cells).
//
// While enabled it checks every 0.1 s of game time, the first check 0.1 s after
// enabling, and writes the flag only when the answer differs from it, so that
// listeners hear real changes only. Disabling stops the checks.

#include "platform/core/Component.h"
#include "platform/shared/SharedRef.h"
#include "platform/time/RoutineHandle.h"

namespace duel {

class RewardedAdAvailableUpdater : public Component {
  public:
    SharedRef<bool> outIsRewardedAdAvailable;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Watch();

    RoutineHandle loop_;
};

}  // namespace duel
