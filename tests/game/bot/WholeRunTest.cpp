// Whole runs of the game, played by the bot from launch under every cohort of the
// A/B switches (and none): each a separate test, so that CTest runs them side by side.

#include <string>
#include <string_view>
#include <vector>

#include "game/data/ABTestManager.h"
#include "tests/game/bot/WholeRun.h"
#include "tests/support/TempDir.h"

namespace duel::bot {
namespace {

constexpr int kLevels = 3;

std::vector<std::string> Cohorts() {
    std::vector<std::string> out{""};
    for (std::string_view name : ABTestManager::CohortNames()) out.emplace_back(name);
    return out;
}

class CohortRun : public ::testing::TestWithParam<std::string> {};

TEST_P(CohortRun, EveryLevelEndsAndTheNextOneLoads) {
    duel::test::TempDir saves;
    const test::PlayedRun run = test::Play(saves.path(), GetParam(), kLevels);
    test::ExpectWholeLevels(run, kLevels);
    int shots = 0;
    for (const LevelRecord& level : run.summary.levels) shots += level.shotsFired;
    EXPECT_GT(shots, 0) << "the bot fought with touches";
}

INSTANTIATE_TEST_SUITE_P(Cohorts, CohortRun, ::testing::ValuesIn(Cohorts()),
                         [](const ::testing::TestParamInfo<std::string>& cohort) {
                             return cohort.param.empty() ? std::string("NoCohort") : cohort.param;
                         });

}  // namespace
}  // namespace duel::bot
