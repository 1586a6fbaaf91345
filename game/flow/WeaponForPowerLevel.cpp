#include "game/flow/WeaponForPowerLevel.h"

#include <cstdint>

#include "platform/base/Log.h"

namespace duel {
namespace {

std::optional<std::size_t> IndexFor(std::int64_t powerLevel, int k, std::size_t weaponCount) {
    if (weaponCount == 0) {
        log::Error("Weapon upgrade data has no weapons: no weapon for power level {}.", powerLevel);
        return std::nullopt;
    }
    if (k < 1) {
        log::Error("Weapon upgrade data has upgradesBetweenWeaponChange {}: it must be above 0.",
                   k);
        return std::nullopt;
    }
    // C++ division truncates toward zero, as the rule asks: power levels -k+2 .. 1
    // all share a = 0.
    const std::int64_t a = (powerLevel - 1) / k;
    const auto n = static_cast<std::int64_t>(weaponCount);
    // A true wrap into [0, n). Adding n to a negative remainder only when it is
    // non-zero matters: a = -n would otherwise give index n, one past the end.
    std::int64_t index = a % n;
    if (index < 0) index += n;
    return static_cast<std::size_t>(index);
}

}  // namespace

std::optional<std::size_t> WeaponIndexForPowerLevel(int powerLevel, int upgradesBetweenWeaponChange,
                                                    std::size_t weaponCount) {
    return IndexFor(powerLevel, upgradesBetweenWeaponChange, weaponCount);
}

std::optional<std::size_t> NextWeaponIndexForPowerLevel(int powerLevel,
                                                        int upgradesBetweenWeaponChange,
                                                        std::size_t weaponCount) {
    return IndexFor(static_cast<std::int64_t>(powerLevel) + upgradesBetweenWeaponChange,
                    upgradesBetweenWeaponChange, weaponCount);
}

}  // namespace duel
