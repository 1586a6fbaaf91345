/*
 * Checks how an upgrade turns its level into a price and a value, and how that state moves and is
 * saved. The formula maps the level to a position on a curve, holds the result between base and
 * maximum, and rounds it. OnEnable computes the current price from the level, and DoUpgrade raises
 * the level and computes again.
 */
#include <gtest/gtest.h>

#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeFormula.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/shared/SharedVar.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

const AnimationCurve kLinear = AnimationCurve::Linear(0, 0, 1, 1);

// Leaves maxLevel at its default, which the cases below show to be 999, and the current level and
// price in constant references.
Upgrade LinearPriceUpgrade() {
    Upgrade u;
    u.basePrice = 100;
    u.maxPrice = 10000;
    u.priceIncrementCurve = kLinear;
    u.baseValue = 10;
    u.maxValue = 20;
    u.valueIncrementCurve = kLinear;
    return u;
}

TEST(Upgrade, PriceFollowsTheCurveAndStopsAtTheMaximum) {
    const Upgrade u = LinearPriceUpgrade();
    // Level 500 is at (500 - 1) / 998 = 0.5, so the price is 100 + 9900 * 0.5 = 5050. Level 2
    // gives 109.92, rounded to 110. Levels below 1 count as the first, those past 999 as the last.
    const struct {
        std::int32_t level;
        float price;
        float value;
    } cases[] = {
        {1, 100, 10},      {999, 10000, 20},
        {1000, 10000, 20}, {std::numeric_limits<std::int32_t>::max(), 10000, 20},
        {500, 5050, 15},   {2, 110, 10},
        {0, 100, 10},      {-5, 100, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(u.CalculatePriceAtUpgradeLevel(c.level), c.price);
        EXPECT_EQ(u.CalculateValueAtUpgradeLevel(c.level), c.value);
    }
}

TEST(UpgradeFormula, RoundsHalvesToEvenAndClampsTheCurve) {
    // A flat curve at 0.5 puts the raw value half way between base and maximum.
    const AnimationCurve half({{0.f, 0.5f, 0.f, 0.f}});
    // The flat curve makes the level irrelevant here. Rounding halves up would give 13 in this
    // line and 14 in the next, so the pair is needed.
    EXPECT_EQ(UpgradeValueAtLevel(3, 10, 10, 15, half), 12.f);  // 12.5
    EXPECT_EQ(UpgradeValueAtLevel(3, 10, 10, 17, half), 14.f);  // 13.5
    // A curve overshooting 1 (or dipping under 0) is held to the base..maximum span.
    const AnimationCurve wild = AnimationCurve::Linear(0, -1, 1, 3);
    EXPECT_EQ(UpgradeValueAtLevel(1, 11, 100, 200, wild), 100.f);
    EXPECT_EQ(UpgradeValueAtLevel(11, 11, 100, 200, wild), 200.f);
    EXPECT_EQ(UpgradeValueAtLevel(6, 11, 100, 200, wild), 200.f);  // curve(0.5) = 1
    // maxLevel 1 (or less) has no span to divide: every level is at t = 0.
    for (std::int32_t maxLevel : {1, 0, -3}) {
        SCOPED_TRACE(maxLevel);
        EXPECT_EQ(UpgradeValueAtLevel(50, maxLevel, 100, 200, kLinear), 100.f);
    }
    // A decreasing upgrade works the same way.
    EXPECT_EQ(UpgradeValueAtLevel(11, 11, 5, 1, kLinear), 1.f);
}

TEST(Upgrade, DoUpgradeMovesLevelValueAndPriceTogether) {
    SharedVar<std::int32_t> level("HealthLevel", 1);
    SharedVar<float> value("HealthValue", 0.f);
    SharedVar<float> price("HealthPrice", 0.f);
    Upgrade u = LinearPriceUpgrade();
    // Ten steps make the numbers plain: level 2 is a tenth of the way, so the value is 10 + 1 = 11
    // and the price 100 + 990 = 1090.
    u.maxLevel = 11;
    u.currentUpgradeLevel = SharedRef<std::int32_t>(level);
    u.currentUpgradeValue = SharedRef<float>(value);
    u.currentUpgradePrice = SharedRef<float>(price);
    int priceWrites = 0;
    Connection c = price.OnChangedAny([&] { ++priceWrites; });

    u.OnEnable();
    EXPECT_EQ(u.CurrentPrice(), 100.f);
    u.DoUpgrade();
    EXPECT_EQ(level.Value(), 2);
    EXPECT_EQ(u.CurrentValue(), 11.f);
    EXPECT_EQ(u.CurrentPrice(), 1090.f);
    // One write from OnEnable and one from DoUpgrade.
    EXPECT_EQ(priceWrites, 2);
}

TEST(Upgrade, ConstantReferencesHoldTheStateWithoutSharedValues) {
    const Upgrade u = LinearPriceUpgrade();  // held read-only, as assets are
    EXPECT_EQ(u.CurrentLevel(), 1);
    EXPECT_EQ(u.CurrentPrice(), 0.f) << "nothing computed before the asset is enabled";
    u.OnEnable();
    // Works on a const upgrade because the references hold the level and price that change.
    u.DoUpgrade();
    EXPECT_EQ(u.CurrentLevel(), 2);
    EXPECT_EQ(u.CurrentPrice(), 110.f);
}

TEST(UpgradePersistence, LevelSurvivesReopeningTheStoreAndPricesFollowIt) {
    test::TempDir dir;
    auto makeUpgrade = [](SharedVar<std::int32_t>& level) {
        Upgrade u = LinearPriceUpgrade();
        u.currentUpgradeLevel = SharedRef<std::int32_t>(level);
        return u;
    };
    {
        PrefsStore store(dir.path());
        SharedVar<std::int32_t> level("PowerLevel", 1);
        ASSERT_TRUE(level.MakePersistent(store, "powerUpgradeLevel", 1));
        const Upgrade power = makeUpgrade(level);
        power.OnEnable();
        power.DoUpgrade();
        power.DoUpgrade();
    }
    PrefsStore reopened(dir.path());
    SharedVar<std::int32_t> level("PowerLevel", 1);
    ASSERT_TRUE(level.MakePersistent(reopened, "powerUpgradeLevel", 1));
    const Upgrade power = makeUpgrade(level);
    power.OnEnable();
    EXPECT_EQ(power.CurrentLevel(), 3);
    // Only the level was saved. OnEnable computes the price anew: 100 + 9900 * 2 / 998 is 119.84,
    // rounded to 120.
    EXPECT_EQ(power.CurrentPrice(), 120.f);
}

}  // namespace
}  // namespace duel
