#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "game/flow/WeaponForPowerLevel.h"
#include "platform/base/Log.h"

namespace duel {
namespace {

struct WeaponCase {
    int powerLevel;
    int k;
    std::size_t weapons;
    std::size_t expected;
};

TEST(WeaponForPowerLevel, PowerLevelsShareWeaponsInRunsAndWrapAround) {
    const std::vector<WeaponCase> cases = {
        {1, 3, 4, 0},
        {3, 3, 4, 0},
        {4, 3, 4, 1},
        {6, 3, 4, 1},
        {7, 3, 4, 2},
        {12, 3, 4, 3},
        {13, 3, 4, 0},  // after the last weapon the list starts again
        {1, 1, 4, 0},
        {4, 1, 4, 3},
        {5, 1, 4, 0},
        {0, 1, 4, 3},        // k = 1, power level 0: a =
                             // -1, the last weapon
        {-3, 1, 4, 0},       // a = -4 wraps exactly onto the first weapon, not one past the end
        {0, 1, 1, 0},        // the same with one weapon: a = -1 must not give index 1
        {0, 3, 4, 0},        // a = -1 / 3 truncates to 0: power level 0 keeps the first weapon
        {-1, 3, 4, 0},       // and so does -1
        {-2, 3, 4, 3},       // -3 / 3 = -1: the last weapon
        {INT_MIN, 1, 4, 3},  // (INT_MIN - 1) does not overflow: a = -2^31 - 1, 3 mod 4 from the end
        {INT_MAX, 1, 4, 2},
    };
    for (const WeaponCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "power " << c.powerLevel << " k " << c.k << " n " << c.weapons);
        EXPECT_EQ(WeaponIndexForPowerLevel(c.powerLevel, c.k, c.weapons),
                  std::optional<std::size_t>(c.expected));
    }
}

TEST(WeaponForPowerLevel, NextWeaponIsTheWeaponOneRunAhead) {
    EXPECT_EQ(NextWeaponIndexForPowerLevel(1, 3, 4), std::optional<std::size_t>(1));
    EXPECT_EQ(NextWeaponIndexForPowerLevel(12, 3, 4), std::optional<std::size_t>(0));
    // INT_MAX + 3 would overflow an int: (2^31 + 1) / 3 = 715827883, which is 3 mod 4.
    EXPECT_EQ(NextWeaponIndexForPowerLevel(INT_MAX, 3, 4), std::optional<std::size_t>(3));
}

TEST(WeaponForPowerLevel, MissingWeaponsOrABadRunLengthGiveNoWeaponAndAnError) {
    LogCapture capture;
    EXPECT_EQ(WeaponIndexForPowerLevel(1, 3, 0), std::nullopt);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no weapons"));
    capture.Clear();
    EXPECT_EQ(WeaponIndexForPowerLevel(5, 0, 4), std::nullopt);
    EXPECT_EQ(NextWeaponIndexForPowerLevel(5, -2, 4), std::nullopt);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "upgradesBetweenWeaponChange 0"));
}

}  // namespace
}  // namespace duel
