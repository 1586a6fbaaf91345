// Whole runs of the game played by the bot, headless, from launch.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/bot/AutoplayRun.h"
#include "game/flow/ABTestManager.h"
#include "tests/support/TempDir.h"

namespace duel::bot {
namespace {

std::filesystem::path AssetsDir() {
    // The environment variable wins, which lets a test binary run away from its source tree.
    if (const char* fromEnv = std::getenv("DUEL_ASSETS")) return fromEnv;
    // Four steps up from this source file, through bot, game and tests, reach the root that holds
    // the assets.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets";
}

TEST(AutoplayProbe, Plays) {
    test::TempDir saves;
    RunOptions options;
    options.session.assetsDir = AssetsDir();
    options.session.saveDir = saves.path();
    options.session.cohort = std::getenv("COHORT") ? std::getenv("COHORT") : "";
    // Three levels unless LEVELS is set; atoi turns text that is not a number into 0.
    options.levels = std::getenv("LEVELS") ? std::atoi(std::getenv("LEVELS")) : 3;
    RunCallbacks callbacks;
    // Prints each stage as it is reported, so a long run shows its progress.
    callbacks.onStage = [](const LevelRecord&, const StageRecord& s) { std::printf("%s\n", DescribeStage(s).c_str()); };
    const RunSummary summary = PlayAutoplay(options, callbacks);
    // Printed before the check, so a run that fails still shows its table and error.
    std::printf("%s\n%s\n", summary.Table().c_str(), summary.error.c_str());
    ABTestManager::ResetSwitches();
    EXPECT_TRUE(summary.completed);
}

}  // namespace
}  // namespace duel::bot
