// Bosses that fight with their powerups, seen from a whole run: under the
// BossesWithPowerupAbilities cohort every shot of a boss stage's enemy is fired with the
// powerup its character names, the run's figures count those shots and name the
// powerup, and the trace names it on the boss's events; without the cohort nothing does.

#include <set>
#include <string>

#include "tests/game/bot/WholeRun.h"
#include "tests/support/TempDir.h"

namespace duel::bot {
namespace {

TEST(BossPowerupRun, BossStagesFireWithTheBossesPowerupsOnlyUnderTheirCohort) {
    struct Case {
        const char* cohort;
        bool bossesArmed;
    };
    for (const Case& c : {Case{"", false}, Case{"BossesWithPowerupAbilities", true}}) {
        SCOPED_TRACE(*c.cohort ? c.cohort : "no cohort");
        duel::test::TempDir saves;
        // Level 2 is the first with a boss stage (level 1 is the practice dummy).
        const test::PlayedRun run = test::Play(saves.path(), c.cohort, 2, 7);
        test::ExpectWholeLevels(run, 2);
        if (HasFatalFailure()) return;

        std::set<std::string> held;  // the powerups the figures name
        int bossShots = 0;
        for (const LevelRecord& level : run.summary.levels) {
            int levelPowerupShots = 0;
            for (const StageRecord& stage : level.stages) {
                SCOPED_TRACE(DescribeStage(stage));
                levelPowerupShots += stage.enemyPowerupShots;
                if (stage.kind == "boss" && c.bossesArmed) {
                    bossShots += stage.enemyShotsFired;
                    EXPECT_EQ(stage.enemyPowerupShots, stage.enemyShotsFired);
                    EXPECT_EQ(stage.enemyPowerups.empty(), stage.enemyShotsFired == 0);
                    if (!stage.enemyPowerups.empty()) held.insert(stage.enemyPowerups);
                } else {
                    EXPECT_EQ(stage.enemyPowerupShots, 0);
                    EXPECT_EQ(stage.enemyPowerups, "");
                }
            }
            EXPECT_EQ(level.enemyPowerupShots, levelPowerupShots) << "level " << level.level;
        }
        EXPECT_EQ(bossShots > 0, c.bossesArmed) << "a boss fired at the player";

        // The trace: the boss's defeat names what it held, and nothing outside a boss stage
        // names a powerup.
        std::set<std::string> traced;
        for (const nlohmann::json& line : run.trace) {
            if (!line.contains("powerup")) continue;
            EXPECT_EQ(line.at("stageKind"), "boss") << line.dump();
            if (line.at("event") == "ShooterDefeated") traced.insert(line.at("powerup"));
        }
        EXPECT_EQ(traced, held);
    }
}

}  // namespace
}  // namespace duel::bot
