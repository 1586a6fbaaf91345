// The powerup offers in whole runs, the bot choosing on the screens through presses:
// under each cohort the fights are fought with a powerup exactly where the switches
// give one (the selection screen from the third level, the spin wheel from the first
// level that is not the practice dummy's, and per encounter none in the bonus stage,
// which follows the last encounter's end), and a level's picked powerup stays for all
// its stages.

#include <string>
#include <vector>

#include "tests/game/bot/WholeRun.h"
#include "tests/support/TempDir.h"

namespace duel::bot {
namespace {

constexpr int kLevels = 4;

struct OfferCase {
    const char* name;
    const char* cohort;
    // Whether a fight of this level and stage kind is fought with a powerup.
    bool (*armed)(int level, const std::string& kind);
    const char* offerEvent;  // the event each offer begins with
    bool oneAPerLevel;       // the same powerup through the level's stages
};

class PowerupOfferRun : public ::testing::TestWithParam<OfferCase> {};

TEST_P(PowerupOfferRun, FightsAreFoughtWithAPowerupWhereTheSwitchesGiveOne) {
    const OfferCase& c = GetParam();
    duel::test::TempDir saves;
    const test::PlayedRun run = test::Play(saves.path(), c.cohort, kLevels, 11);
    test::ExpectWholeLevels(run, kLevels);
    int offers = 0;
    for (const nlohmann::json& line : run.trace) offers += line.at("event") == c.offerEvent;
    int armedFights = 0;
    for (const LevelRecord& level : run.summary.levels) {
        for (const StageRecord& stage : level.stages) {
            if (stage.shotsFired == 0) continue;  // no shot, nothing seen of its powerup
            EXPECT_EQ(!stage.powerup.empty(), c.armed(level.level, stage.kind))
                << "level " << level.level << " stage " << stage.stage << " (" << stage.kind
                << ") fought with '" << stage.powerup << "'";
            armedFights += stage.powerup.empty() ? 0 : 1;
            if (c.oneAPerLevel && !stage.powerup.empty()) {
                EXPECT_EQ(stage.powerup, level.stages.front().powerup) << "level " << level.level;
            }
        }
    }
    if (c.offerEvent[0] != '\0') {
        EXPECT_GT(offers, 0);
        EXPECT_GT(armedFights, 0);
    } else {
        EXPECT_EQ(armedFights, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cohorts, PowerupOfferRun,
    ::testing::Values(
        OfferCase{"SelectionScreen", "", [](int level, const std::string&) { return level >= 3; },
                  "PickPowerUp", true},
        OfferCase{"NoSelectionScreen", "CounterSkinProgressionAndSelectPowerUp",
                  [](int, const std::string&) { return false; }, "", true},
        OfferCase{"SpinWheel", "PowerupsWithSpinner",
                  [](int level, const std::string&) { return level >= 2; }, "BuyPowerUp", false},
        OfferCase{"SpinWheelPerEncounter", "PowerupsWithSpinnerPerEncounter",
                  [](int level, const std::string& kind) { return level >= 2 && kind != "bonus"; },
                  "BuyPowerUp", false}),
    [](const auto& offerCase) { return std::string(offerCase.param.name); });

}  // namespace
}  // namespace duel::bot
