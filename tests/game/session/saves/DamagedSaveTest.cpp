// The real game, over a copy of the shipped assets, started by the bot from a save
// damaged in each way a save can be: it starts from the defaults of what is damaged
// (and keeps what is sound), keeps the damaged file aside whole, names the file and
// the key or fault in one warning, and plays its level without an error or a crash.
// The damage that makes a whole file unreadable (garbage, wrong shapes) is covered by
// tests/platform/prefs/PrefsCorruptionTest.cpp; here it is what the game's values meet.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/bot/AutoplayRun.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

enum class Outcome {
    EntryKeptAside,  // the entry is dropped, the rest of the save kept
    FileKeptAside,   // the whole file is unreadable: every value starts from its default
    Converted,       // an exact conversion: nothing kept aside, the value taken
};

struct DamagedSave {
    const char* name;
    const char* file;     // in the save folder
    std::string entries;  // the "entries" of that file
    const char* warning;  // what the warning says besides the file's name
    Outcome outcome;
    int startLevel = 1;
};

void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.name;
}

// Beside each damaged entry of prefs.json: a sound one, which a damaged entry must not cost.
const std::string kSound = R"("HealthUpgradeLevel":{"kind":"int","value":3})";
constexpr int kSoundHealthLevel = 3;

std::string Entry(const char* key, const char* kind, const char* value) {
    return std::string("\"") + key + R"(":{"kind":")" + kind + R"(","value":)" + value + "}";
}

const std::vector<DamagedSave> kSaves = {
    // Wrong kinds, key by key.
    {"LevelAsText", "prefs.json", Entry("CurrentLevel", "text", R"("7")"),
     "entry 'CurrentLevel' holds the text \"7\", not an int", Outcome::EntryKeptAside},
    {"LevelAsFraction", "prefs.json", Entry("CurrentLevel", "float", "3.5"),
     "entry 'CurrentLevel' holds the float 3.5, not an int", Outcome::EntryKeptAside},
    {"LevelAsWholeFloat", "prefs.json", Entry("CurrentLevel", "float", "3.0"),
     "entry 'CurrentLevel' holds the float 3; read as the int 3", Outcome::Converted, 3},
    {"CoinsAsText", "prefs.json", Entry("CoinBalance", "text", R"("250")"),
     "entry 'CoinBalance' holds the text \"250\", not a float", Outcome::EntryKeptAside},
    {"CoinsAsInt", "prefs.json", Entry("CoinBalance", "int", "0"),
     "entry 'CoinBalance' holds the int 0; read as the float 0", Outcome::Converted},
    {"UpgradeAsText", "prefs.json", Entry("PowerUpgradeLevel", "text", R"("max")"),
     "entry 'PowerUpgradeLevel' holds the text \"max\", not an int", Outcome::EntryKeptAside},
    {"BackdropIndexAsText", "prefs.json", Entry("environmentIndex", "text", R"("2")"),
     "entry 'environmentIndex' holds the text \"2\", not an int", Outcome::EntryKeptAside},
    {"FactionIndexAsFraction", "prefs.json", Entry("factionIndex", "float", "0.5"),
     "entry 'factionIndex' holds the float 0.5, not an int", Outcome::EntryKeptAside},
    {"OwedRewardAsText", "prefs.json", Entry("UnclaimedReward", "text", R"("40")"),
     "entry 'UnclaimedReward' holds the text \"40\", not a float", Outcome::EntryKeptAside},
    // Numbers outside what the game holds.
    {"LevelZero", "prefs.json", Entry("CurrentLevel", "int", "0"),
     "entry 'CurrentLevel' holds the int 0, outside 1 to 1000000", Outcome::EntryKeptAside},
    {"LevelNegative", "prefs.json", Entry("CurrentLevel", "int", "-5"),
     "entry 'CurrentLevel' holds the int -5, outside", Outcome::EntryKeptAside},
    {"LevelAtTheIntsStart", "prefs.json", Entry("CurrentLevel", "int", "-2147483648"),
     "entry 'CurrentLevel' holds the int -2147483648, outside", Outcome::EntryKeptAside},
    {"LevelAtTheIntsEnd", "prefs.json", Entry("CurrentLevel", "int", "2147483647"),
     "entry 'CurrentLevel' holds the int 2147483647, outside", Outcome::EntryKeptAside},
    {"LevelPastTheLast", "prefs.json", Entry("CurrentLevel", "int", "1000001"),
     "entry 'CurrentLevel' holds the int 1000001, outside", Outcome::EntryKeptAside},
    {"UpgradeAtTheIntsEnd", "prefs.json", Entry("PowerUpgradeLevel", "int", "2147483647"),
     "entry 'PowerUpgradeLevel' holds the int 2147483647, outside", Outcome::EntryKeptAside},
    {"UpgradeZero", "prefs.json", Entry("PowerUpgradeLevel", "int", "0"),
     "entry 'PowerUpgradeLevel' holds the int 0, outside", Outcome::EntryKeptAside},
    {"FactionIndexNegative", "prefs.json", Entry("factionIndex", "int", "-1"),
     "entry 'factionIndex' holds the int -1, outside at least 0", Outcome::EntryKeptAside},
    {"OwedRewardNaN", "prefs.json", Entry("UnclaimedReward", "float", R"("nan")"),
     "entry 'UnclaimedReward' holds the float nan, not a finite number", Outcome::EntryKeptAside},
    // Not a finite number: as the format writes them, and as JSON extensions.
    {"CoinsNaN", "prefs.json", Entry("CoinBalance", "float", R"("nan")"),
     "entry 'CoinBalance' holds the float nan, not a finite number", Outcome::EntryKeptAside},
    {"CoinsInfinite", "prefs.json", Entry("CoinBalance", "float", R"("inf")"),
     "entry 'CoinBalance' holds the float inf, not a finite number", Outcome::EntryKeptAside},
    {"CoinsMinusInfinite", "prefs.json", Entry("CoinBalance", "float", R"("-inf")"),
     "entry 'CoinBalance' holds the float -inf, not a finite number", Outcome::EntryKeptAside},
    {"CoinsBareNaN", "prefs.json", Entry("CoinBalance", "float", "NaN"), "not valid JSON",
     Outcome::FileKeptAside},
    {"CoinsBareInfinity", "prefs.json", Entry("CoinBalance", "float", "Infinity"), "not valid JSON",
     Outcome::FileKeptAside},
    {"LevelAsNaNText", "prefs.json", Entry("CurrentLevel", "int", R"("nan")"),
     "/entries/CurrentLevel: value \"nan\" is not a 32-bit integer", Outcome::FileKeptAside},
    // Huge numbers.
    {"CoinsBeyondFloats", "prefs.json", Entry("CoinBalance", "float", "1e39"),
     "/entries/CoinBalance: value 1e+39 is not a float", Outcome::FileKeptAside},
    {"LevelBeyondInts", "prefs.json", Entry("CurrentLevel", "int", "4294967296"),
     "/entries/CurrentLevel: value 4294967296 is not a 32-bit integer", Outcome::FileKeptAside},
    {"LevelBeyondEveryInteger", "prefs.json",
     Entry("CurrentLevel", "int", "123456789012345678901234567890"), "is not a 32-bit integer",
     Outcome::FileKeptAside},
    // The SDK's own saved state.
    {"GameCountNegative", "tesselkit.json", Entry("gameCount", "int", "-1"),
     "entry 'gameCount' holds the int -1, outside at least 0", Outcome::EntryKeptAside},
    {"GameCountAsText", "tesselkit.json", Entry("gameCount", "text", R"("12")"),
     "entry 'gameCount' holds the text \"12\", not an int", Outcome::EntryKeptAside},
    {"LaunchFlagAsFloat", "tesselkit.json", Entry("launchedBefore", "float", "0.5"),
     "entry 'launchedBefore' holds the float 0.5, not an int", Outcome::EntryKeptAside},
};

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& dir, const char* file) {
    std::vector<std::filesystem::path> aside;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().filename().string().starts_with(std::string(file) + ".corrupt-"))
            aside.push_back(e.path());
    }
    return aside;
}

// What the game holds once its first frame is built.
struct StartValues {
    int level = 0;
    float coins = 0.f;
    int power = 0;
    int health = 0;
};

class DamagedSaveStart : public ::testing::TestWithParam<DamagedSave> {
  protected:
    // One copy of the shipped assets for every case: the game reads nothing else.
    static void SetUpTestSuite() {
        assets_ = std::make_unique<test::TempDir>();
        std::filesystem::copy(test::ShippedAssets(), assets_->path() / "assets",
                              std::filesystem::copy_options::recursive);
    }
    static void TearDownTestSuite() { assets_.reset(); }
    static std::unique_ptr<test::TempDir> assets_;
};
std::unique_ptr<test::TempDir> DamagedSaveStart::assets_;

TEST_P(DamagedSaveStart, StartsFromDefaultsKeepsTheFileAndNamesTheFault) {
    const DamagedSave& c = GetParam();
    test::TempDir saves;
    const std::filesystem::path file = saves / c.file;
    const bool inPrefs = std::string(c.file) == "prefs.json";
    const std::string bytes = R"({"format":"duel-prefs","version":1,"entries":{)" + c.entries +
                              (inPrefs ? "," + kSound : "") + "}}\n";
    std::ofstream(file, std::ios::binary) << bytes;

    bot::RunOptions options;
    options.session.assetsDir = assets_->path() / "assets";
    options.session.saveDir = saves.path();
    options.levels = 1;
    StartValues start;
    bot::RunCallbacks callbacks;
    callbacks.afterFirstFrame = [&](World& world) {
        const SharedVarRegistry& vars = world.Get<AssetDatabase>().vars();
        start = {vars.Find<std::int32_t>("CurrentLevel")->Value(),
                 vars.Find<float>("CoinBalance")->Value(),
                 vars.Find<std::int32_t>("CurrentPowerLevel")->Value(),
                 vars.Find<std::int32_t>("CurrentHealthLevel")->Value()};
    };
    LogCapture log;
    const bot::RunSummary run = bot::PlayAutoplay(options, callbacks);

    // It plays its level from a sound start.
    ASSERT_TRUE(run.completed) << run.error;
    EXPECT_EQ(run.errorsLogged, 0);
    ASSERT_EQ(run.levels.size(), 1u);
    EXPECT_EQ(start.level, c.startLevel);
    EXPECT_EQ(run.levels[0].level, c.startLevel);
    EXPECT_EQ(start.coins, 0.f);
    EXPECT_EQ(start.power, 1);
    const bool soundKept = inPrefs && c.outcome != Outcome::FileKeptAside;
    EXPECT_EQ(start.health, soundKept ? kSoundHealthLevel : 1);
    EXPECT_TRUE(std::isfinite(run.levels[0].balance));

    // One warning, naming the file and what is wrong (not one a frame).
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    ASSERT_GE(log.records().size(), 1u);
    bool named = false;
    for (const LogRecord& r : log.records()) {
        named = named || (r.level == LogLevel::Warning &&
                          r.message.find(file.string()) != std::string::npos &&
                          r.message.find(c.warning) != std::string::npos);
    }
    EXPECT_TRUE(named) << "no warning names " << file << " and \"" << c.warning
                       << "\"; the first: " << log.records()[0].message;

    // The damaged save is kept whole beside the one the game now writes.
    const auto aside = KeptAside(saves.path(), c.file);
    if (c.outcome == Outcome::Converted) {
        EXPECT_TRUE(aside.empty()) << "a value that converts exactly is no damage";
    } else {
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), bytes);
    }
    EXPECT_TRUE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveStart, ::testing::ValuesIn(kSaves),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace duel
