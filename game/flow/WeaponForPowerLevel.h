#pragma once
// Which weapon of the weapon progression goes with a power level.
//
// Power levels share weapons in runs of `upgradesBetweenWeaponChange`: with 3,
// power levels 1-3 take weapon 0, 4-6 weapon 1, and after the last weapon the list
// starts again from the first. The level controller's GetWeaponForPowerLevel is
// `weapons[WeaponIndexForPowerLevel(powerLevel, k, weapons.size())]`.

#include <cstddef>
#include <optional>

namespace duel {

// The index into a list of `weaponCount` weapons for `powerLevel`:
// a := (powerLevel - 1) / upgradesBetweenWeaponChange, truncating toward zero,
// then wrapped into [0, weaponCount) (a negative a counts back from the end, so
// with k = 1 power level 0 gives the last weapon).
//
// Empty when there is nothing to pick from (weaponCount 0) or the run length is
// not positive (the weapon data requires upgradesBetweenWeaponChange > 0); both
// are logged as errors. Any int power level is safe (no overflow).
std::optional<std::size_t> WeaponIndexForPowerLevel(int powerLevel, int upgradesBetweenWeaponChange,
                                                    std::size_t weaponCount);

// The weapon of the next weapon change: the index for powerLevel + k, computed
// without overflow. This is what the upgrade screen shows as the next weapon.
std::optional<std::size_t> NextWeaponIndexForPowerLevel(int powerLevel,
                                                        int upgradesBetweenWeaponChange,
                                                        std::size_t weaponCount);

}  // namespace duel
