// `duel autoplay` as the program runs it: the summary file, a second run that
// continues from the first one's saves, and the failures it reports.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "app/AutoplayCommand.h"
#include "platform/base/Log.h"
#include "tests/game/bot/WholeRun.h"
#include "tests/support/TempDir.h"

namespace duel::app {
namespace {

// Parsing throws if the file is absent or is not JSON, which the test framework reports as a
// failure. The callers assert exit code 0 first.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

class AutoplayCommand : public ::testing::Test {
  protected:
    // Each call gives the same save folder and seed, so two runs in one test differ only in their
    // AutoplayOptions and in what the first left in the saves.
    CommonOptions Common() const {
        CommonOptions common;
        common.assetsDir = duel::test::ShippedAssets();
        common.saveDir = saves_.path();
        common.seed = 5;
        // Hold and release: the sweep wins fights steadily, so these runs are about the
        // command and its files rather than the luck of a swinging gun.
        common.cohort = "DifferentControls";
        return common;
    }
    duel::test::TempDir saves_;
    // Kept apart from the saves, so that summaries and the deliberately absent folders never mix
    // with them.
    duel::test::TempDir out_;
};

TEST_F(AutoplayCommand, ASecondRunContinuesFromTheSavesOfTheFirst) {
    AutoplayOptions first;
    first.levels = 2;
    first.summaryPath = out_ / "first.json";
    ASSERT_EQ(RunAutoplay(Common(), first), 0);
    const nlohmann::json a = ReadJson(first.summaryPath);
    ASSERT_EQ(a.at("levels").size(), 2u);
    EXPECT_TRUE(a.at("completed").get<bool>());
    const nlohmann::json& last = a.at("levels").back();
    // A won level moves the player on and a lost one is played again: if the last was level 2, the
    // second run must start at 3 after a win and at 2 after a loss.
    const int expected = last.at("level").get<int>() + (last.at("outcome") == "won" ? 1 : 0);

    AutoplayOptions second;
    second.levels = 1;
    second.summaryPath = out_ / "second.json";
    ASSERT_EQ(RunAutoplay(Common(), second), 0);
    const nlohmann::json b = ReadJson(second.summaryPath);
    ASSERT_EQ(b.at("levels").size(), 1u);
    EXPECT_EQ(b.at("levels")[0].at("level").get<int>(), expected)
        << "the program restarted where the saves left it";
}

TEST_F(AutoplayCommand, TheSummaryHoldsEveryStageAndTheTotals) {
    AutoplayOptions options;
    options.levels = 1;
    options.summaryPath = out_ / "summary.json";
    ASSERT_EQ(RunAutoplay(Common(), options), 0);
    const nlohmann::json s = ReadJson(options.summaryPath);
    EXPECT_EQ(s.at("seed").get<int>(), 5);
    const nlohmann::json& level = s.at("levels").at(0);
    for (const char* key :
         {"level", "outcome", "encounters", "gameSeconds", "realSeconds", "frames", "shotsFired",
          "shotsHit", "headshots", "coinsEarned", "balance", "upgradesBought"}) {
        EXPECT_TRUE(level.contains(key)) << key;
    }
    // Stops the test here if there are no stages, since at(0) below would throw on an empty array.
    ASSERT_FALSE(level.at("stages").empty());
    const nlohmann::json& stage = level.at("stages").at(0);
    EXPECT_GT(stage.at("frames").get<int>(), 0);
    EXPECT_GT(stage.at("gameSeconds").get<double>(), 0.0);
    EXPECT_TRUE(stage.at("outcome") == "won" || stage.at("outcome") == "lost");
    EXPECT_EQ(s.at("totals").at("levels").get<int>(), 1);
    // With a single level played, the total must equal that level's own frame count.
    EXPECT_EQ(s.at("totals").at("frames").get<int>(), level.at("frames").get<int>());
}

// Exit code 2 is for data that cannot be loaded, as distinct from the 1 for a summary that cannot
// be written. The assets path lies in an existing folder but is never created, and the message has
// to name it.
TEST_F(AutoplayCommand, FaultyDataExitsWithTwoAndNamesTheFault) {
    CommonOptions common = Common();
    common.assetsDir = out_ / "no-such-assets";
    LogCapture quiet;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunAutoplay(common, AutoplayOptions{}), 2);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no-such-assets"), std::string::npos) << said;
}

TEST_F(AutoplayCommand, ASummaryThatCannotBeWrittenFailsTheRunAndSaysWhy) {
    AutoplayOptions options;
    options.levels = 1;
    // The parent folder is never created, and the command must report that instead of making it.
    // The saves and assets are good, so the code 1 comes from the summary path alone.
    options.summaryPath = out_ / "missing-folder" / "summary.json";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunAutoplay(Common(), options), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the folder"), std::string::npos) << said;
    EXPECT_NE(said.find("missing-folder"), std::string::npos) << said;
}

}  // namespace
}  // namespace duel::app
