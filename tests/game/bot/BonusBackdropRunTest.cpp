// Whole runs over environments whose bonus backdrop is missing or wrong: the game
// goes on from level to level without the bonus stage, and a backdrop that starts the
// game over again is a run stopped with an error naming the level and stage, not a
// silent loop.

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/game/bot/WholeRun.h"
#include "tests/support/TempDir.h"

namespace duel::bot {
namespace {

namespace fs = std::filesystem;

// The shipped assets with every environment's bonus backdrop replaced by `replacement`
// (empty: left out, as the rules allow).
void CopyAssetsWithBonusBackdrop(const fs::path& to, const std::string& replacement) {
    fs::copy(duel::test::ShippedAssets(), to, fs::copy_options::recursive);
    for (const char* name : {"frontier", "pines", "harbour"}) {
        const fs::path file = to / "data/environments" / (std::string(name) + ".json");
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        const std::regex entry(R"(\n\s*"bonusBackdropScene": \{[^}]*\},)");
        const std::string edited = std::regex_replace(text.str(), entry, replacement);
        ASSERT_NE(edited, text.str()) << file;
        std::ofstream(file) << edited;
    }
}

RunSummary PlayOn(const fs::path& assets, const fs::path& saves, int levels) {
    RunOptions options;
    options.session.assetsDir = assets;
    options.session.saveDir = saves;
    options.session.seed = 11;
    options.levels = levels;
    LogCapture quiet;
    return PlayAutoplay(options);
}

TEST(BonusBackdropRun, WithoutBonusBackdropsEveryLevelEndsWithItsBossAndTheNextOneLoads) {
    duel::test::TempDir dir;
    CopyAssetsWithBonusBackdrop(dir / "assets", "");
    const RunSummary run = PlayOn(dir / "assets", dir / "saves", 5);
    ASSERT_TRUE(run.completed) << run.error;
    ASSERT_EQ(run.levels.size(), 5u);
    int won = 0;
    for (std::size_t i = 0; i < run.levels.size(); ++i) {
        const LevelRecord& level = run.levels[i];
        const bool bossLast = !level.stages.empty() && level.stages.back().kind == "boss";
        if (level.outcome == "won") {
            ++won;
            if (level.level > 1) {
                EXPECT_TRUE(bossLast) << "level " << level.level;
            }
        }
        if (i + 1 < run.levels.size()) {
            EXPECT_EQ(run.levels[i + 1].level, level.level + (level.outcome == "won" ? 1 : 0));
        }
    }
    EXPECT_GT(won, 2) << "the levels went on";
}

TEST(BonusBackdropRun, ABonusBackdropThatLoadsTheGameAgainStopsTheRunNamingLevelAndStage) {
    duel::test::TempDir dir;
    CopyAssetsWithBonusBackdrop(dir / "assets",
                                R"(
  "bonusBackdropScene": {"sceneName": "main", "sceneIndex": 0, "isSceneEnabled": true},)");
    const RunSummary run = PlayOn(dir / "assets", dir / "saves", 6);
    EXPECT_FALSE(run.completed);
    EXPECT_TRUE(std::regex_search(run.error, std::regex("No progress: level [0-9]+ stage [0-9]+")))
        << run.error;
}

}  // namespace
}  // namespace duel::bot
