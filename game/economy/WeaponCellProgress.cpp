/*
 * Turns a power level into the share of the current weapon's levels already passed: with n = 5,
 * level 8 gives (7 mod 5) / 5 = 0.4.
 */
#include "game/economy/WeaponCellProgress.h"

namespace duel {

float WeaponCellProgress(std::int32_t powerLevel, std::int32_t upgradesBetweenWeaponChange) {
    const std::int64_t n = upgradesBetweenWeaponChange;
    if (n < 1 || powerLevel < 1) return 0.f;
    const std::int64_t step = (std::int64_t{powerLevel} - 1) % n;
    return static_cast<float>(static_cast<double>(step) / static_cast<double>(n));
}

}  // namespace duel
