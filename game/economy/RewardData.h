#pragma once
// RewardData: a reward, a currency and an amount. Held inside shared reward values
// (the end-of-level reward) and in data (a character's bounty).

#include "game/economy/Currency.h"
#include "platform/shared/SharedRef.h"

namespace duel {

struct RewardData {
    const Currency* currencyType = nullptr;
    SharedRef<float> amount{10.f};
};

}  // namespace duel
