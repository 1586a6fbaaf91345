// The balance report on the shipped assets, as `duel balance` reads them.

#include <gtest/gtest.h>

#include <cmath>

#include "game/data/LevelRules.h"
#include "game/economy/Upgrade.h"
#include "game/session/GameSession.h"
#include "game/tools/BalanceAssets.h"
#include "game/tools/BalanceReport.h"
#include "tests/support/ShippedAssets.h"

namespace duel {
namespace {

// Opens a session on the shipped assets for each test. The tests compare the filled input with the
// assets themselves, not with written numbers, so retuning the game's data does not break them.
class BalanceReportAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadReport report;
        session_ = GameSession::Open({test::ShippedAssets(), {}, 1, ""}, report);
        // A fatal failure in SetUp keeps gtest from running the test body, so assets() is not
        // called on a null session.
        ASSERT_TRUE(session_) << report.Summary("assets");
    }
    const AssetDatabase& assets() { return session_->assets(); }
    std::unique_ptr<GameSession> session_;
};

TEST_F(BalanceReportAssets, TakesTheLevelRulesAndTheUpgradeCurves) {
    const BalanceAssetIds ids;
    const auto* rules = assets().Get<LevelRules>(ids.levelRules);
    const auto* health = assets().Get<Upgrade>(ids.healthUpgrade);
    const auto* power = assets().Get<Upgrade>(ids.powerUpgrade);
    // Stops here if an asset is not found, as all three are dereferenced below.
    ASSERT_TRUE(rules && health && power);

    BalanceReportInput input;
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(FillBalanceInputFromAssets(assets(), ids, input, error, notes)) << error;
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(input.dummyLevels, rules->dummyLevels);
    EXPECT_EQ(input.levelsBetweenBossBattles, rules->levelsBetweenBossBattles);
    EXPECT_EQ(input.health.maxLevel, health->MaxLevel());
    EXPECT_EQ(input.power.currentLevel, power->CurrentLevel());
    // The last level lies 5 past the maximum: the input's curves must agree with the Upgrade
    // beyond its end too, not only within it.
    for (int level : {1, 2, 17, 60, health->MaxLevel() + 5}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(input.health.price(level), health->CalculatePriceAtUpgradeLevel(level));
        EXPECT_EQ(input.health.value(level), health->CalculateValueAtUpgradeLevel(level));
        EXPECT_EQ(input.power.price(level), power->CalculatePriceAtUpgradeLevel(level));
        EXPECT_EQ(input.power.value(level), power->CalculateValueAtUpgradeLevel(level));
    }
}

TEST_F(BalanceReportAssets, AMissingAssetIsNamed) {
    struct Case {
        const char* what;
        BalanceAssetIds ids;
        const char* expected;
    };
    // Each set of ids spoils one entry and keeps the defaults for the others, so the error can
    // come only from that entry.
    BalanceAssetIds noRules, noHealth, notAnUpgrade;
    noRules.levelRules = "flow/nope";
    noHealth.healthUpgrade = "upgrades/nope";
    // This asset exists but holds level rules, which must be told apart from an asset that is not
    // there.
    notAnUpgrade.powerUpgrade = "flow/levelRules";
    const Case cases[] = {
        {"level rules", noRules, "there is no LevelRules asset 'flow/nope' (data/flow/nope.json)"},
        {"health", noHealth, "there is no Upgrade asset 'upgrades/nope' (data/upgrades/nope.json)"},
        {"wrong type", notAnUpgrade, "asset 'flow/levelRules' is not of type Upgrade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BalanceReportInput input;
        std::string error;
        std::vector<std::string> notes;
        EXPECT_FALSE(FillBalanceInputFromAssets(assets(), c.ids, input, error, notes));
        // The whole text is compared, since it has to tell the user the id and, for an absent
        // asset, the file to look for.
        EXPECT_EQ(error, c.expected);
    }
}

TEST_F(BalanceReportAssets, AdjustedBalancingTakesTheReplacementPowerUpgradeWhenThereIsOne) {
    BalanceAssetIds ids;
    ids.replacementPowerUpgrade = "upgrades/health";  // any Upgrade shows the swap
    BalanceReportInput input;
    // The cohort has to be set before the input is filled, because its switches decide whether the
    // replacement is used.
    ASSERT_TRUE(SetBalanceSwitchesForCohort("AdjustedBalancingV2", input));
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(FillBalanceInputFromAssets(assets(), ids, input, error, notes)) << error;
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(input.power.value(3),
              assets().Get<Upgrade>("upgrades/health")->CalculateValueAtUpgradeLevel(3));

    // Without one the usual power upgrade stays, and the report says so.
    ids.replacementPowerUpgrade = "upgrades/nope";
    // The same input is filled again, so the health curve left in its power slot by the first call
    // has to be overwritten. Clearing the notes makes the count below that of the second call
    // alone.
    notes.clear();
    ASSERT_TRUE(FillBalanceInputFromAssets(assets(), ids, input, error, notes)) << error;
    // An absent replacement gives a note and the call still succeeds, unlike the three required
    // ids, which make it fail.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("'upgrades/nope'"), std::string::npos) << notes[0];
    EXPECT_EQ(input.power.value(3),
              assets().Get<Upgrade>("upgrades/power")->CalculateValueAtUpgradeLevel(3));
}

TEST_F(BalanceReportAssets, EveryCohortGivesEveryEnemyHealthAndPower) {
    for (const char* cohort :
         {"", "AdjustedBalancing", "AdjustedBalancingV2", "AdjustedBalancingV3"}) {
        SCOPED_TRACE(cohort);
        BalanceReportInput input;
        input.fromLevel = 1;
        input.toLevel = 100;
        ASSERT_TRUE(SetBalanceSwitchesForCohort(cohort, input));
        std::string error;
        std::vector<std::string> notes;
        ASSERT_TRUE(FillBalanceInputFromAssets(assets(), BalanceAssetIds{}, input, error, notes))
            << error;
        const auto rows = BuildBalanceReport(input);
        // Each level gives two rows, one regular and one boss: 100 * 2 = 200.
        ASSERT_EQ(rows.size(), 200u);
        for (const BalanceRow& row : rows) {
            for (const BalanceSplitOutcome& o : row.outcomes) {
                // The finite check is needed beside the lower bound, because infinity would pass
                // >= 1 by itself.
                EXPECT_TRUE(std::isfinite(o.health) && o.health >= 1.0f) << "level " << row.level;
                EXPECT_TRUE(std::isfinite(o.power) && o.power > 0.0f) << "level " << row.level;
            }
        }
    }
}

}  // namespace
}  // namespace duel
