#pragma once
// How far the power level has come towards the next weapon, for the weapon cell.
//
// n = upgradesBetweenWeaponChange power levels share one weapon; the progress is
// ((powerLevel - 1) mod n) / n: with n = 5, levels 1 to 5 give 0, 0.2, 0.4, 0.6,
// 0.8 and level 6 (a new weapon) 0 again.
//
// Levels below 1 (never reached in play) give 0 rather than a negative bar, and
// n < 1, a data fault, gives 0 rather than a division by zero.

#include <cstdint>

namespace duel {

float WeaponCellProgress(std::int32_t powerLevel, std::int32_t upgradesBetweenWeaponChange);

}  // namespace duel
