#pragma once
// OtherCurrentEnemyData: the shared values of one extra enemy (its character and
// health for the health bars), paired by position with the pool of extra enemies.

#include "game/data/CharacterData.h"
#include "platform/shared/SharedRef.h"

namespace duel {

struct OtherCurrentEnemyData {
    SharedRef<CharacterData> characterData;
    SharedRef<float> currentHealth;
    SharedRef<float> baseMaxHealth;
    SharedRef<float> currentHealthNormalized;
};

}  // namespace duel
