#include <gtest/gtest.h>

#include <vector>

#include "game/data/ABTestManager.h"
#include "game/tools/BalanceAssets.h"
#include "game/tools/BalanceReport.h"
#include "tests/game/tools/BalanceTestInput.h"

namespace duel {
namespace {

// Straight-line upgrades whose sums are easy by hand: level k costs 10 k coins, so
// k purchases cost 5 k (k + 1); health is 100 + 10 (k - 1), power 10 + (k - 1).
using test::Input;
using test::Linear;

const BalanceRow& RowAt(const std::vector<BalanceRow>& rows, int level, BalanceStage stage) {
    for (const BalanceRow& r : rows) {
        if (r.level == level && r.stage == stage) return r;
    }
    ADD_FAILURE() << "no row for level " << level;
    return rows.front();
}

// The levels and stats of one outcome: h, p, H, P.
struct Stats {
    int h, p;
    float H, P;
};
void ExpectStats(const BalanceSplitOutcome& o, const Stats& want) {
    EXPECT_EQ(o.healthLevel, want.h);
    EXPECT_EQ(o.powerLevel, want.p);
    EXPECT_EQ(o.health, want.H);
    EXPECT_EQ(o.power, want.P);
}

TEST(BalanceReport, TwoRowsPerLevelRegularThenBoss) {
    const auto rows = BuildBalanceReport(Input(9, 11));
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].level, 9 + static_cast<int>(i / 2));
        EXPECT_EQ(rows[i].stage, i % 2 == 0 ? BalanceStage::Regular : BalanceStage::Boss);
        EXPECT_EQ(rows[i].D, 1);
        EXPECT_EQ(rows[i].L, 3);
        EXPECT_EQ(rows[i].l, rows[i].level);  // N - 1 + 1
    }
    EXPECT_TRUE(BuildBalanceReport(Input(5, 4)).empty());
}

TEST(BalanceReport, BasicBudgetAtLevelTen) {
    // l = 10; B = 20 (10 div 4) + 10 (10 - 10 div 4) = 40 + 80 = 120.
    // g = 0.05 * 10 / 15 = 1/30.
    const auto rows = BuildBalanceReport(Input(10, 10));
    const BalanceRow& regular = RowAt(rows, 10, BalanceStage::Regular);
    EXPECT_EQ(regular.budget, 120.0f);
    EXPECT_FLOAT_EQ(regular.growth, 0.05f / 1.5f);
    EXPECT_EQ(regular.bossFactor, 0.0f);
    // s = 0: 60 each; 10 + 20 + 30 spends it all, level 4: 130 and 13;
    // growth: 130 + trunc(4.33) = 134, 13 + trunc(0.43) = 13.
    EXPECT_EQ(regular.middle().healthBudget, 60.0f);
    EXPECT_EQ(regular.middle().powerBudget, 60.0f);
    EXPECT_EQ(regular.middle().healthAtLevel, 130.0f);
    EXPECT_EQ(regular.middle().powerAtLevel, 13.0f);
    ExpectStats(regular.middle(), {4, 4, 134.0f, 13.0f});
    // s = -0.1: 48 for health (level 4), 72 for power (10+20+30 leaves 12: level 5).
    ExpectStats(regular.outcomes[0], {4, 5, 134.0f, 14.0f});
    // s = +0.1: 72 for health (level 5: 140 + trunc(4.67)), 48 for power.
    ExpectStats(regular.outcomes[2], {5, 4, 144.0f, 13.0f});

    // Boss: +75 % then the growth: 13 + trunc(9.75) = 22, + trunc(0.73) = 22;
    // 130 + trunc(97.5) = 227, + trunc(7.57) = 234.
    const BalanceRow& boss = RowAt(rows, 10, BalanceStage::Boss);
    EXPECT_EQ(boss.bossFactor, 0.75f);
    ExpectStats(boss.middle(), {4, 4, 234.0f, 22.0f});
    // The player's own values at upgrade level 10.
    EXPECT_EQ(regular.playerHealth, 190.0f);
    EXPECT_EQ(regular.playerPower, 19.0f);
}

TEST(BalanceReport, AdjustedBalancingBudget) {
    BalanceReportInput in = Input(10, 10);
    in.adjustedBalancing = true;
    in.adjustedBalancingV2 = true;  // the first switch on wins
    const auto rows = BuildBalanceReport(in);
    // B = 300 (10 div 5) + 20 (10 div 4) + 10 (10 - 2) = 720; 360 each buys 8 levels
    // (5 * 8 * 9 = 360): level 9, 180 and 18.
    const BalanceRow& regular = RowAt(rows, 10, BalanceStage::Regular);
    EXPECT_EQ(regular.budget, 720.0f);
    ExpectStats(regular.middle(), {9, 9, 186.0f, 18.0f});  // + trunc(6.0), + trunc(0.6)
    // Boss: 18 + trunc(13.5) = 31, + trunc(1.03) = 32; 180 + 135 = 315, + trunc(10.5) = 325.
    ExpectStats(RowAt(rows, 10, BalanceStage::Boss).middle(), {9, 9, 325.0f, 32.0f});
}

TEST(BalanceReport, AdjustedBalancingV2BudgetAndItsDummyLevel) {
    BalanceReportInput in = Input(1, 10);
    in.adjustedBalancingV2 = true;
    const auto rows = BuildBalanceReport(in);
    // B = 150 * 10 + 10 * 3 * 10 + 20 * 10 + 10 * 1 = 2010; 1005 each buys 14
    // levels (5 * 14 * 15 = 1050): level 15, 240 + trunc(8.0) and 24 + trunc(0.8).
    const BalanceRow& ten = RowAt(rows, 10, BalanceStage::Regular);
    EXPECT_EQ(ten.budget, 2010.0f);
    ExpectStats(ten.middle(), {15, 15, 248.0f, 24.0f});
    // Level 1 is the dummy level: no budget, level 1 of both.
    const BalanceRow& dummy = RowAt(rows, 1, BalanceStage::Regular);
    EXPECT_TRUE(dummy.dummyLevel);
    EXPECT_EQ(dummy.budget, 0.0f);
    for (const BalanceSplitOutcome& o : dummy.outcomes) ExpectStats(o, {1, 1, 100.0f, 10.0f});
    EXPECT_FALSE(ten.dummyLevel);
}

TEST(BalanceReport, BudgetPastTheMaximumLevelGivesLevelOne) {
    BalanceReportInput in = Input(10, 10);
    in.adjustedBalancingV2 = true;
    in.health = Linear(100.0f, 10.0f, /*maxLevel=*/10);
    const auto rows = BuildBalanceReport(in);
    // 1005 coins would pass level 10: the enemy gets level 1 health (100 + trunc(3.3)).
    const BalanceRow& regular = RowAt(rows, 10, BalanceStage::Regular);
    EXPECT_EQ(regular.middle().healthLevel, 1);
    EXPECT_EQ(regular.middle().health, 103.0f);
    EXPECT_EQ(regular.middle().powerLevel, 15);
}

TEST(BalanceReport, AdjustedBalancingV3MirrorsThePlayer) {
    BalanceReportInput in = Input(10, 10);
    in.adjustedBalancingV3 = true;
    in.health = Linear(100.0f, 10.0f, 50, /*playerLevel=*/7);
    in.power = Linear(10.0f, 1.0f, 50, /*playerLevel=*/3);
    const auto rows = BuildBalanceReport(in);
    // The player's levels 7 and 3 within one either way, without growth.
    const BalanceRow& regular = RowAt(rows, 10, BalanceStage::Regular);
    ExpectStats(regular.outcomes[0], {6, 2, 150.0f, 11.0f});
    ExpectStats(regular.outcomes[1], {7, 3, 160.0f, 12.0f});
    ExpectStats(regular.outcomes[2], {8, 4, 170.0f, 13.0f});
    EXPECT_EQ(regular.budget, 120.0f);  // still the basic budget, unused
    // Boss: +75 % only: 160 + 120, 12 + trunc(9).
    ExpectStats(RowAt(rows, 10, BalanceStage::Boss).middle(), {7, 3, 280.0f, 21.0f});

    // Following the level instead: the player stands at level 10 of both.
    in.playerLevelsFollowTheLevel = true;
    const auto followedRows = BuildBalanceReport(in);
    const BalanceRow& followed = RowAt(followedRows, 10, BalanceStage::Regular);
    ExpectStats(followed.outcomes[0], {9, 9, 180.0f, 18.0f});
    ExpectStats(followed.outcomes[2], {11, 11, 200.0f, 20.0f});
}

TEST(BalanceReport, BossesWithoutImprovedBossesGetTenPercent) {
    BalanceReportInput in = Input(10, 10);
    in.improvedBosses = false;
    const auto bossRows = BuildBalanceReport(in);
    const BalanceRow& boss = RowAt(bossRows, 10, BalanceStage::Boss);
    EXPECT_EQ(boss.bossFactor, 0.1f);
    // 130 + 13 = 143, + trunc(4.77) = 147; 13 + trunc(1.3) = 14, + trunc(0.47) = 14.
    ExpectStats(boss.middle(), {4, 4, 147.0f, 14.0f});
}

TEST(BalanceReport, CohortsSetTheirSwitches) {
    struct Case {
        const char* cohort;
        bool known, adjusted, v2, v3;
    };
    const Case cases[] = {
        {"", true, false, false, false},
        {"AdjustedBalancing", true, true, false, false},
        {"AdjustedBalancingV2", true, false, true, false},
        {"AdjustedBalancingV3", true, false, false, true},
        {"InGameShop", true, false, false, false},
        {"adjustedbalancing", false, false, false, false},  // names match exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cohort);
        BalanceReportInput in;
        EXPECT_EQ(SetBalanceSwitchesForCohort(c.cohort, in), c.known);
        EXPECT_EQ(in.cohort, c.cohort);
        EXPECT_EQ(in.adjustedBalancing, c.adjusted);
        EXPECT_EQ(in.adjustedBalancingV2, c.v2);
        EXPECT_EQ(in.adjustedBalancingV3, c.v3);
        EXPECT_TRUE(in.improvedBosses);
        // The game's own switches are back at their defaults.
        EXPECT_FALSE(ABTestManager::AdjustedBalancing || ABTestManager::AdjustedBalancingV2 ||
                     ABTestManager::AdjustedBalancingV3);
    }
}

}  // namespace
}  // namespace duel
