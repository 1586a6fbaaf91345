/*
 * Pins down how an enemy's levels, health and damage follow from the current level, mostly through
 * tables of cases. The early tests take single steps: the budget formulas, the split between
 * health and power, the growth, the levels a budget buys. The tests of BalanceEnemy then run these
 * steps together, starting from the input that WorkedExample builds and changing a few fields of
 * it. ScriptedDraws takes the place of the random source there: it hands out known values and
 * records the ranges asked for, so results and order of draws can both be checked.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "game/flow/EnemyBalancing.h"
#include "platform/base/Log.h"

namespace duel {
namespace {

// --- Budget ------------------------------------------------------------------

struct BudgetCase {
    const char* name;
    EnemyBudgetFormula formula;
    // The tables fill this struct by position, so the three numbers must stay in the order in
    // which EnemyBudget takes them.
    int N, D, L;
    bool dummy;
    float expected;
};

TEST(EnemyBalancing, BudgetFormulas) {
    using F = EnemyBudgetFormula;
    const std::vector<BudgetCase> cases = {
        // The worked example: l = 9, 20 * (9 div 4) + 10 * (9 - (10 div 4)) = 40 + 70.
        {"basic worked example", F::Basic, 10, 2, 3, false, 110.0f},
        {"basic first real level", F::Basic, 3, 2, 3, false, 20.0f},  // l = 2: 0 + 10 * (2 - 0)
        {"basic l = 0", F::Basic, 1, 2, 3, false, 0.0f},
        // l = -5: -5 div 4 truncates to -1 (flooring would give -2 and -90).
        {"basic negative l truncates", F::Basic, 1, 7, 3, false, -70.0f},
        {"basic L = 0", F::Basic, 10, 2, 0, false, 170.0f},  // 20 * 9 + 10 * (9 - 10)
        {"basic negative L counts as 0", F::Basic, 10, 2, -1, false, 170.0f},
        // 300 * (9 div 5) + 20 * (9 div 4) + 10 * (9 - 2)
        {"adjusted", F::Adjusted, 10, 2, 3, false, 410.0f},
        {"adjusted ignores the dummy flag", F::Adjusted, 1, 2, 3, true, 0.0f},
        {"adjusted negative L counts as 0", F::Adjusted, 10, 2, -2, false,
         1370.0f},  // 1200 + 180 - 10
        // 150 * 9 + 10 * 3 * 9 + 20 * 9 + 10 * 2
        {"v2", F::AdjustedV2, 10, 2, 3, false, 1820.0f},
        {"v2 dummy level has no budget", F::AdjustedV2, 2, 2, 3, true, 0.0f},
        {"v2 first level", F::AdjustedV2, 3, 2, 3, false, 420.0f},  // 300 + 60 + 40 + 20
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact comparison works because the expected budgets are whole numbers, which a float of
        // this size holds without error.
        EXPECT_EQ(EnemyBudget(c.formula, c.N, c.D, c.L, c.dummy), c.expected);
    }
}

// With both switches on the result is Adjusted, not AdjustedV2: the first argument outranks the
// second.
TEST(EnemyBalancing, FirstSwitchOnChoosesTheFormula) {
    EXPECT_EQ(EnemyBudgetFormulaFor(false, false), EnemyBudgetFormula::Basic);
    EXPECT_EQ(EnemyBudgetFormulaFor(true, false), EnemyBudgetFormula::Adjusted);
    EXPECT_EQ(EnemyBudgetFormulaFor(false, true), EnemyBudgetFormula::AdjustedV2);
    EXPECT_EQ(EnemyBudgetFormulaFor(true, true), EnemyBudgetFormula::Adjusted);
}

// The offset moves the share around one half: 110 * (0.5 + 0.1) = 66 for health and 110 * (0.5 -
// 0.1) = 44 for power. The two parts add up to the whole budget in each case.
TEST(EnemyBalancing, SplitAtItsMiddleAndEnds) {
    struct SplitCase {
        float s, health, power;
    };
    for (const SplitCase& c : std::vector<SplitCase>{
             {0.0f, 55.0f, 55.0f}, {0.1f, 66.0f, 44.0f}, {-0.1f, 44.0f, 66.0f}}) {
        SCOPED_TRACE(c.s);
        EXPECT_FLOAT_EQ(EnemyHealthBudget(110.0f, c.s), c.health);
        EXPECT_FLOAT_EQ(EnemyPowerBudget(110.0f, c.s), c.power);
    }
}

// The expected values fit l / 300 held between 0 and 0.05: 9 / 300 = 0.03, 15 / 300 = 0.05, and 60
// stays at 0.05. Negative levels give no growth rather than a reduction.
TEST(EnemyBalancing, GrowthRisesToFivePercentAtLevelFifteen) {
    struct GrowthCase {
        int l;
        float g;
    };
    for (const GrowthCase& c : std::vector<GrowthCase>{
             {-4, 0.0f}, {0, 0.0f}, {3, 0.01f}, {9, 0.03f}, {15, 0.05f}, {60, 0.05f}}) {
        SCOPED_TRACE(c.l);
        EXPECT_FLOAT_EQ(EnemyGrowth(c.l), c.g);
    }
    EXPECT_EQ(EnemyBalancingLevel(10, 2), 9);
    // 1 - 3 + 1 = -1: the level itself is not held at 0, so the functions that take it have to
    // cope with negative values.
    EXPECT_EQ(EnemyBalancingLevel(1, 3), -1);
}

// --- Levels bought -------------------------------------------------------------

struct LevelCase {
    const char* name;
    float budget;
    int maxLevel;
    int expected;
};

// Buying starts at level 1 and goes on while money is left, even if the next price is more than
// the remainder. Arriving at maxLevel does not cap the result but throws it back to 1: at price 10
// and maximum 5, a budget of 25 buys three levels and gives 4, while 35 buys a fourth, arrives at
// 5 and gives 1.
TEST(EnemyBalancing, LevelsBoughtAlongThePriceCurve) {
    // A flat price makes the result easy to predict below the maximum: 1 plus the budget divided
    // by 10, rounded up. For 55 that is 1 + 6 = 7.
    const auto price = [](int) { return 10.0f; };
    const std::vector<LevelCase> cases = {
        {"no money", 0.0f, 999, 1},
        {"debt", -30.0f, 999, 1},
        {"a little buys one level", 0.5f, 999, 2},
        {"exact money stops on the level paid", 30.0f, 999, 4},
        {"the last purchase may overdraw", 55.0f, 999, 7},
        {"stops one below the maximum", 25.0f, 5, 4},
        {"reaching the maximum resets to level 1", 35.0f, 5, 1},
        {"outlasting the maximum resets to level 1", 1000.0f, 5, 1},
        {"maximum level 1 is always level 1", 0.0f, 1, 1},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpgradeLevelBoughtWithBudget(c.budget, c.maxLevel, price), c.expected);
    }
}

TEST(EnemyBalancing, BudgetPaysEachLevelsOwnPrice) {
    // Records each level whose price is requested, which shows that the price belongs to the level
    // being left, not the one being reached.
    std::vector<int> asked;
    // Prices 10, 20, 30, ...: 55 pays levels 1 and 2 (25 left), then 3 overdraws.
    const auto price = [&](int level) {
        asked.push_back(level);
        return 10.0f * static_cast<float>(level);
    };
    EXPECT_EQ(UpgradeLevelBoughtWithBudget(55.0f, 999, price), 4);
    // After three payments the budget is 55 - 10 - 20 - 30 = -5, so no fourth price may be
    // requested.
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
}

// A draw of exactly one half, up or down, leaves level 10 unchanged, while 0.51 already moves it
// to 11. The last case shows that the result has no floor at 1: player level 1 with a draw of -1
// gives 0.
TEST(EnemyBalancing, MirroredLevelRoundsTheDrawHalfToEven) {
    struct MirrorCase {
        int player;
        float draw;
        int expected;
    };
    const std::vector<MirrorCase> cases = {
        {10, -1.0f, 9},  {10, 1.0f, 11}, {10, 0.5f, 10}, {10, -0.5f, 10},
        {10, 0.51f, 11}, {10, -0.7f, 9}, {1, -1.0f, 0},
    };
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(MirroredUpgradeLevel(c.player, c.draw), c.expected);
    }
}

// The argument type picks the overload: whole numbers give a whole result, while a float keeps its
// own fraction and only the added share loses its decimals, so 12.5 + 9 = 21.5.
TEST(EnemyBalancing, AdditionsTruncateTheAddedShare) {
    EXPECT_EQ(AddTruncatedShare(100, 0.75f), 175);
    EXPECT_EQ(AddTruncatedShare(101, 0.75f), 176);  // 75.75 adds 75
    EXPECT_EQ(AddTruncatedShare(101, 0.1f), 111);   // 10.1 adds 10
    EXPECT_EQ(AddTruncatedShare(19, 0.05f), 19);    // 0.95 adds nothing
    EXPECT_EQ(AddTruncatedShare(-30, 0.1f), -33);   // toward zero
    // The sum would not fit in an int, so the result has to stay at the largest int instead of
    // wrapping round.
    EXPECT_EQ(AddTruncatedShare(INT_MAX, 0.75f), INT_MAX);
    EXPECT_FLOAT_EQ(AddTruncatedShare(12.5f, 0.75f), 21.5f);  // 9.375 adds 9
    EXPECT_FLOAT_EQ(AddTruncatedShare(12.5f, 0.0f), 12.5f);
}

// --- The whole computation ------------------------------------------------------

// Draws scripted in order; records the ranges asked for.
struct ScriptedDraws {
    std::vector<float> values;
    std::vector<std::pair<float, float>> asked;
    float operator()(float min, float max) {
        asked.emplace_back(min, max);
        // The range is recorded first, so the count of requests less one is the index of this
        // draw. A draw beyond the script makes at() throw instead of returning a made-up value.
        const float v = values.at(asked.size() - 1);
        return v;
    }
};

// Health: price 10 per level, value 90 + 10 level (100 at level 1). Power: price 5,
// value 5 level. D = 2, L = 3, level 10 unless a case says otherwise.
EnemyBalancingInput WorkedExample() {
    EnemyBalancingInput in;
    in.currentLevel = 10;
    in.dummyLevelCount = 2;
    in.levelsBetweenBossBattles = 3;
    in.health.price = [](int) { return 10.0f; };
    // Level 7, which the middle split buys, is worth 90 + 70 = 160.
    in.health.value = [](int level) { return 90.0f + 10.0f * static_cast<float>(level); };
    in.power.price = [](int) { return 5.0f; };
    in.power.value = [](int level) { return 5.0f * static_cast<float>(level); };
    return in;
}

// The cases use designated initialisers, which must follow the order of declaration, so a new
// field has to be placed where the cases can name it in turn. Whatever a case leaves out keeps the
// default given here.
struct BalanceCase {
    const char* name;
    // What differs from the worked example.
    int level = 10;
    bool boss = false;
    bool improvedBosses = true;
    bool v2 = false;
    bool v3 = false;
    bool dummy = false;
    // High enough that no budget in the table reaches it, so the reset to level 1 happens only in
    // the case that lowers it.
    int healthMaxLevel = 999;
    int playerHealthLevel = 1;
    int playerPowerLevel = 1;
    // One value for each draw the case should cause: the split alone, or with v3 the split, then
    // the health level, then the power level.
    std::vector<float> draws;
    // Expected.
    int healthLevel = 0;
    int powerLevel = 0;
    float maxHealth = 0.0f;
    float baseDamage = 0.0f;
};

TEST(EnemyBalancing, StatsFromBudgetBossAndGrowth) {
    const std::vector<BalanceCase> cases = {
        // B = 110, 55 each: health buys 6 levels (level 7, 160), power 11 (level 12, 60);
        // growth at l = 9 is 3 %: 160 + 4, 60 + 1.
        {.name = "worked example, middle split",
         .draws = {0.0f},
         .healthLevel = 7,
         .powerLevel = 12,
         .maxHealth = 164.0f,
         .baseDamage = 61.0f},
        // 66 / 44: health level 8 (170 + 5), power level 10 (50 + 1).
        {.name = "split at +0.1",
         .draws = {0.1f},
         .healthLevel = 8,
         .powerLevel = 10,
         .maxHealth = 175.0f,
         .baseDamage = 51.0f},
        // 44 / 66: health level 6 (150 + 4), power level 15 (75 + 2).
        {.name = "split at -0.1",
         .draws = {-0.1f},
         .healthLevel = 6,
         .powerLevel = 15,
         .maxHealth = 154.0f,
         .baseDamage = 77.0f},
        // Boss +75 % then growth: 160 + 120 = 280 + 8; 60 + 45 = 105 + 3.
        {.name = "boss with improved bosses",
         .boss = true,
         .draws = {0.0f},
         .healthLevel = 7,
         .powerLevel = 12,
         .maxHealth = 288.0f,
         .baseDamage = 108.0f},
        // Boss +10 %: 176 + 5; 66 + 1.
        {.name = "boss without improved bosses",
         .boss = true,
         .improvedBosses = false,
         .draws = {0.0f},
         .healthLevel = 7,
         .powerLevel = 12,
         .maxHealth = 181.0f,
         .baseDamage = 67.0f},
        // l = 15: +5 %. Basic B at N = 16: 20 * 3 + 10 * (15 - 4) = 170, 85 each:
        // health level 10 (190 + 9), power level 18 (90 + 4).
        {.name = "full growth",
         .level = 16,
         .draws = {0.0f},
         .healthLevel = 10,
         .powerLevel = 18,
         .maxHealth = 199.0f,
         .baseDamage = 94.0f},
        // The health budget would reach level 5 = maxLevel: level 1 (100) instead.
        {.name = "budget outlasting the maximum gives level 1",
         .healthMaxLevel = 5,
         .draws = {0.0f},
         .healthLevel = 1,
         .powerLevel = 12,
         .maxHealth = 103.0f,
         .baseDamage = 61.0f},
        // AdjustedBalancingV2 in a dummy level: no budget, level 1 values; l = 1 - 2 + 1 = 0, no
        // growth.
        {.name = "v2 dummy level",
         .level = 1,
         .v2 = true,
         .dummy = true,
         .draws = {0.0f},
         .healthLevel = 1,
         .powerLevel = 1,
         .maxHealth = 100.0f,
         .baseDamage = 5.0f},
        // Mirror: the player's 20 and 4, draws -1 and 0.5 (rounds to 0): levels 19 and 4,
        // no growth on top: 280 and 20.
        {.name = "mirror variant",
         .v3 = true,
         .playerHealthLevel = 20,
         .playerPowerLevel = 4,
         .draws = {0.05f, -1.0f, 0.5f},
         .healthLevel = 19,
         .powerLevel = 4,
         .maxHealth = 280.0f,
         .baseDamage = 20.0f},
        // Mirror in a boss battle: the boss addition still applies: 280 + 210, 25 + 18.
        {.name = "mirror variant in a boss battle",
         .boss = true,
         .v3 = true,
         .playerHealthLevel = 20,
         .playerPowerLevel = 4,
         .draws = {0.0f, -1.0f, 1.0f},
         .healthLevel = 19,
         .powerLevel = 5,
         .maxHealth = 490.0f,
         .baseDamage = 43.0f},
    };
    for (const BalanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyBalancingInput in = WorkedExample();
        in.currentLevel = c.level;
        in.bossBattle = c.boss;
        in.improvedBosses = c.improvedBosses;
        in.adjustedBalancingV2 = c.v2;
        in.adjustedBalancingV3 = c.v3;
        in.dummyLevel = c.dummy;
        in.health.maxLevel = c.healthMaxLevel;
        in.health.currentLevel = c.playerHealthLevel;
        in.power.currentLevel = c.playerPowerLevel;
        // A fresh script for each case, so the position in it starts again at the first value.
        ScriptedDraws draws{c.draws, {}};
        // std::ref makes the calls land in this local object, whose record is read after the run.
        // A copy would keep the requests to itself and leave draws.asked empty here.
        in.randomRange = std::ref(draws);
        const EnemyBalancingResult r = BalanceEnemy(in);
        // The levels are those bought or mirrored. The boss addition and the growth change only
        // the two stats below, not the levels.
        EXPECT_EQ(r.healthLevel, c.healthLevel);
        EXPECT_EQ(r.powerLevel, c.powerLevel);
        // Health can be compared exactly because it comes out as a whole number, whereas damage
        // may keep a fraction.
        EXPECT_EQ(r.maxHealth, c.maxHealth);
        EXPECT_FLOAT_EQ(r.baseDamage, c.baseDamage);
        EXPECT_EQ(draws.asked.size(), c.draws.size());  // no draw more, none less
    }
}

TEST(EnemyBalancing, DrawsComeInTheGamesOrder) {
    EnemyBalancingInput in = WorkedExample();
    // Three values serve both runs: the first uses one, the second all three.
    ScriptedDraws draws{{0.0f, 0.0f, 0.0f}, {}};
    in.randomRange = std::ref(draws);
    BalanceEnemy(in);
    EXPECT_EQ(draws.asked, (std::vector<std::pair<float, float>>{{-0.1f, 0.1f}}));

    in.adjustedBalancingV3 = true;
    // Also rewinds the script, since the position is taken from the size of this list. Without it
    // the second run would need a fourth value and at() would throw.
    draws.asked.clear();
    BalanceEnemy(in);
    EXPECT_EQ(draws.asked,
              (std::vector<std::pair<float, float>>{{-0.1f, 0.1f}, {-1.0f, 1.0f}, {-1.0f, 1.0f}}));
}

// The pair 12.5 and 13.5 tells the rounding rules apart: rounding halves up would turn 12.5 into
// 13, and truncating would turn 13.5 into 13.
TEST(EnemyBalancing, HealthValueIsRoundedHalfToEvenAndDamageIsNot) {
    EnemyBalancingInput in = WorkedExample();
    in.currentLevel = 1;  // l = 0: budget 0, level 1, no growth
    for (const auto& [raw, rounded] :
         std::vector<std::pair<float, float>>{{12.5f, 12.0f}, {13.5f, 14.0f}, {13.4f, 13.0f}}) {
        SCOPED_TRACE(raw);
        // The init capture copies the number into the lambda, so the curve does not depend on the
        // loop's structured binding. Both curves return the same number, which leaves rounding as
        // the sole difference between the two stats.
        in.health.value = [raw = raw](int) { return raw; };
        in.power.value = [raw = raw](int) { return raw; };
        const EnemyBalancingResult r = BalanceEnemy(in);
        EXPECT_EQ(r.maxHealth, rounded);
        EXPECT_FLOAT_EQ(r.baseDamage, raw);
    }
}

TEST(EnemyBalancing, MissingCurvesGiveLevelOneAndNoStatsWithAnError) {
    // Must exist before BalanceEnemy runs, so that the errors it logs are counted.
    LogCapture capture;
    EnemyBalancingInput in = WorkedExample();
    // The two curves fail differently. Without a price no level can be bought, but level 1 still
    // has its value of 100. Without a value the level is still bought, 55 / 5 = 11 purchases up to
    // level 12, but the stat is 0.
    in.health.price = nullptr;
    in.power.value = nullptr;
    const EnemyBalancingResult r = BalanceEnemy(in);  // no randomRange: the split is 0
    EXPECT_EQ(r.split, 0.0f);
    EXPECT_EQ(r.healthLevel, 1);
    EXPECT_EQ(r.maxHealth, 103.0f);  // 100 + 3 % growth
    EXPECT_EQ(r.powerLevel, 12);
    EXPECT_EQ(r.baseDamage, 0.0f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

// --- Several enemies --------------------------------------------------------------

TEST(EnemyBalancing, SeveralEnemiesShareFireRateAndDamage) {
    struct ShareCase {
        int n;
        float wait, damage;
    };
    const std::vector<ShareCase> cases = {
        {3, 3.0f, 1.0f / 3.0f}, {2, 2.0f, 0.5f}, {1, 1.0f, 1.0f}, {0, 1.0f, 1.0f}, {-1, 1.0f, 1.0f},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.n);
        const EnemyBalancingShare s = ShareAmongEnemies(c.n);
        EXPECT_EQ(s.shotWaitTimeMultiplier, c.wait);
        EXPECT_FLOAT_EQ(s.damageMultiplier, c.damage);
    }
}

}  // namespace
}  // namespace duel
