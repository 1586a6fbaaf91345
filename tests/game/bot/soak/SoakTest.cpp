// 200 levels played by the bot on one set of saves, the cohort changing every few
// levels (every cohort of the A/B switches and none, in turn), each block a fresh
// start of the program that continues from the saves.

#include <string>
#include <string_view>
#include <vector>

#include "game/data/ABTestManager.h"
#include "tests/game/bot/WholeRun.h"
#include "tests/support/TempDir.h"

namespace duel::bot {
namespace {

constexpr int kLevels = 200;
constexpr int kLevelsPerCohort = 8;

TEST(AutoplaySoak, TwoHundredLevelsUnderRotatingCohorts) {
    std::vector<std::string> cohorts{""};
    for (std::string_view name : ABTestManager::CohortNames()) cohorts.emplace_back(name);
    duel::test::TempDir saves;
    int played = 0;
    int expectedLevel = 0;  // unknown before the first run
    for (std::size_t block = 0; played < kLevels; ++block) {
        const std::string& cohort = cohorts[block % cohorts.size()];
        const int levels = std::min(kLevelsPerCohort, kLevels - played);
        SCOPED_TRACE("cohort '" + cohort + "', from level " + std::to_string(expectedLevel));
        const test::PlayedRun run = test::Play(saves.path(), cohort, levels, 1000 + block);
        test::ExpectWholeLevels(run, levels);
        if (HasFatalFailure() || run.summary.levels.empty()) return;
        if (expectedLevel > 0) {
            EXPECT_EQ(run.summary.levels.front().level, expectedLevel)
                << "continued from the saves";
        }
        const LevelRecord& last = run.summary.levels.back();
        expectedLevel = last.level + (last.outcome == "won" ? 1 : 0);
        played += levels;
    }
}

}  // namespace
}  // namespace duel::bot
