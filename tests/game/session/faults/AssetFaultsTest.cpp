// The shipped assets with one fault each, as a designer or a hostile tester makes it:
// every fault is refused before the game starts, naming the file, the JSON path and
// the reason; a harmless change still starts. A few rows go through `duel check`
// to show the exit code.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/session/GameSession.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

namespace fs = std::filesystem;

// Set and Remove change one value inside the parsed JSON. The other three act on the file as a
// whole, so their rows carry no pointer.
enum class Edit {
    // A member that is not there yet is added, which is how the row for "/currencyColour" brings
    // in an unknown field.
    Set,     // the value at `pointer` becomes `value` (JSON text)
    Remove,  // the value at `pointer` goes
    Text,    // the whole file becomes `value`
    Folder,  // the file becomes a folder of the same name
    Fifo,    // the file becomes a named pipe, which blocks whoever reads it
};

// Rows are aggregates of string literals, and fields left off the end keep their defaults. A row
// that stops after `value` therefore has a null wantFile and counts as a harmless change.
struct Fault {
    const char* what;
    const char* file;  // under the assets root
    Edit edit;
    // Must be given for Set and Remove, where a json_pointer is built from it; whole-file rows
    // leave it null.
    const char* pointer = nullptr;
    // Read for Set and Text only.
    const char* value = nullptr;
    // The fault expected (reason: a part of it); no file: the game starts.
    const char* wantFile = nullptr;
    // Compared whole, and "" where the fault belongs to the file itself, as with malformed JSON.
    // It may go deeper than `pointer`: setting "/components/1/size" to [0.8, -0.8, 0.8] is
    // expected to be reported at "/components/1/size/1", the negative element. It must not be null
    // once wantFile is set.
    const char* wantPath = nullptr;
    // Searched for as a substring, so a row can leave out wording it does not care about, but it
    // must not be null when wantFile is set.
    const char* wantReason = nullptr;
    // Only for rows that expect a fault: the program test builds strings from the want fields
    // without checking them for null.
    bool viaProgram = false;  // also through `duel check` (exit code 2, the fault printed)
};

// These paths are relative to the assets root. Rows pass the same constant as the file to edit and
// as the file the error must name, so the spelling has to match what the loader reports.
constexpr const char* kFrontier = "data/environments/frontier.json";
constexpr const char* kWeaponUpgrades = "data/flow/weaponUpgrades.json";
constexpr const char* kLevelRules = "data/flow/levelRules.json";
constexpr const char* kPower = "data/upgrades/power.json";
constexpr const char* kFaction = "data/factions/desperadoes.json";
constexpr const char* kSdk = "data/sdk/TesselSettings.json";
constexpr const char* kAccount = "data/economy/coinAccount.json";
constexpr const char* kCrate = "templates/targets/crate.json";
constexpr const char* kRevolver = "templates/weapons/revolver.json";
constexpr const char* kMain = "scenes/main.json";
constexpr const char* kFirstBackdrop = "/regularBackdrops/0/backdropScene";

// Values are JSON text, so a string needs its own quotes inside the raw literal: R"("Powr")" is a
// string, while "999" is a number. Each row is applied alone to a fresh copy, so the order of rows
// has no effect on the results.
const std::vector<Fault> kFaults = {
    // Faults that used to fail only while playing, with a message naming no file.
    {"no regular backdrops", kFrontier, Edit::Set, "/regularBackdrops", "[]", kFrontier,
     "/regularBackdrops", "must not be empty", true},
    {"no scene in the build list", "project.json", Edit::Set, "/scenes", "[]", "project.json",
     "/scenes", "names no scene", true},
    {"no weapon list", kWeaponUpgrades, Edit::Remove, "/weapons", nullptr, kWeaponUpgrades,
     "/weapons", "needs the field \"weapons\""},
    {"an empty weapon list", kWeaponUpgrades, Edit::Set, "/weapons", "[]", kWeaponUpgrades,
     "/weapons", "must not be empty"},
    {"a weapon change every 0 upgrades", kWeaponUpgrades, Edit::Set, "/upgradesBetweenWeaponChange",
     "0", kWeaponUpgrades, "/upgradesBetweenWeaponChange", "must be at least 1, got 0"},
    {"a backdrop's build index past the list", kFrontier, Edit::Set,
     "/regularBackdrops/0/backdropScene/sceneIndex", "999", kFrontier,
     "/regularBackdrops/0/backdropScene/sceneIndex", "has 15 scenes, no index 999"},
    {"a backdrop's build index of another scene", kFrontier, Edit::Set,
     "/regularBackdrops/0/backdropScene/sceneIndex", "2", kFrontier,
     "/regularBackdrops/0/backdropScene/sceneIndex",
     "is \"backdrops/frontier/canyon\", not \"backdrops/frontier/mainStreet\""},
    // The persistent block's own range.
    {"a CurrentLevel default below 1", "vars/level.json", Edit::Set, "/0/persistent/default", "-1",
     "vars/level.json", "/0/persistent/default", "is outside the range"},
    {"a box mesh of no size", "data/meshes/box.json", Edit::Set, "/primitives/0/size", "[0, 0, 0]",
     "data/meshes/box.json", "/primitives/0/size/0", "must be greater than 0"},
    {"a target's collider of negative size", kCrate, Edit::Set, "/components/1/size",
     "[0.8, -0.8, 0.8]", kCrate, "/components/1/size/1", "must be greater than 0, got -0.8"},

    // A powerup's tuning: a burn that reaches nothing, a shot that stands still.
    {"a burn of no radius", "templates/powerups/effects/fireBurn.json", Edit::Set,
     "/components/0/burnRadius", "0", "templates/powerups/effects/fireBurn.json",
     "/components/0/burnRadius", "must be greater than 0, got 0"},
    {"a fire shot of no speed", "templates/powerups/fireShot.json", Edit::Set,
     "/components/0/speedFactor", "0", "templates/powerups/fireShot.json",
     "/components/0/speedFactor", "must be greater than 0, got 0"},

    // Faults that used to be taken without a word.
    {"a coin account without a balance", kAccount, Edit::Remove, "/balance", nullptr, kAccount,
     "/balance", "needs the field \"balance\"", true},
    {"a backdrop naming no scene", kFrontier, Edit::Set,
     "/regularBackdrops/0/backdropScene/sceneName", R"("backdrops/nowhere")", kFrontier,
     "/regularBackdrops/0/backdropScene/sceneName", "no scene \"backdrops/nowhere\""},
    {"a bonus backdrop naming no scene", kFrontier, Edit::Set, "/bonusBackdropScene/sceneName",
     R"("backdrops/frontier/moon")", kFrontier, "/bonusBackdropScene/sceneName",
     "no scene \"backdrops/frontier/moon\""},
    {"a term the game's language lacks", kPower, Edit::Set, "/upgradeName/term", R"("Powr")",
     kPower, "/upgradeName/term", "no term \"Powr\" in localization/en.json"},
    {"an icon naming no sprite", kPower, Edit::Set, "/icon", R"("sprites/nothingHere")", kPower,
     "/icon", "no data asset \"sprites/nothingHere\""},
    {"an icon naming a mesh", "data/economy/coins.json", Edit::Set, "/currencyIcon",
     R"("meshes/box")", "data/economy/coins.json", "/currencyIcon", "is a Mesh, not a Sprite"},
    {"a screen image naming no sprite", "templates/ui/upgradeCell.json", Edit::Set,
     "/children/5/components/1/sprite", R"("sprites/nothingHere")", "templates/ui/upgradeCell.json",
     "/children/5/components/1/sprite", "no data asset \"sprites/nothingHere\""},
    {"a faction without bosses", kFaction, Edit::Set, "/bosses", "[]", kFaction, "/bosses",
     "must not be empty"},
    {"a faction without regular enemies", kFaction, Edit::Set, "/regularEnemies", "[]", kFaction,
     "/regularEnemies", "must not be empty"},
    {"a faction whose bosses are left out", kFaction, Edit::Remove, "/bosses", nullptr, kFaction,
     "/bosses", "needs the field \"bosses\""},
    {"no cohorts", kSdk, Edit::Set, "/cohorts", "[]", kSdk, "/cohorts", "must not be empty"},
    {"an empty value curve", kPower, Edit::Set, "/valueIncrementCurve", "[]", kPower,
     "/valueIncrementCurve", "must not be empty"},
    {"an empty price curve", kPower, Edit::Set, "/priceIncrementCurve", "[]", kPower,
     "/priceIncrementCurve", "must not be empty"},
    {"a body of no mass", kCrate, Edit::Set, "/components/0/mass", "0", kCrate,
     "/components/0/mass", "must be greater than 0, got 0"},
    {"a collider of negative radius", "templates/bullets/ricochet.json", Edit::Set,
     "/components/1/radius", "-0.06", "templates/bullets/ricochet.json", "/components/1/radius",
     "must be greater than 0, got -0.06"},
    {"a trajectory line of no width", kRevolver, Edit::Set, "/components/4/lineWidth", "0",
     kRevolver, "/components/4/lineWidth", "must be greater than 0, got 0"},
    {"a line renderer of negative width", kRevolver, Edit::Set, "/components/3/startWidth", "-1",
     kRevolver, "/components/3/startWidth", "must be at least 0, got -1"},
    {"an upgrade of no levels", kPower, Edit::Set, "/maxLevel", "0", kPower, "/maxLevel",
     "must be at least 1, got 0"},
    {"an upgrade of negative levels", kPower, Edit::Set, "/maxLevel", "-5", kPower, "/maxLevel",
     "must be at least 1, got -5"},
    {"an upgrade without its saved level", kPower, Edit::Remove, "/currentUpgradeLevel", nullptr,
     kPower, "/currentUpgradeLevel", "needs the field \"currentUpgradeLevel\""},
    {"a boss cycle every 0 levels", kLevelRules, Edit::Set, "/levelsBetweenBossBattles", "0",
     kLevelRules, "/levelsBetweenBossBattles", "must be at least 1, got 0"},
    {"a boss cycle every -3 levels", kLevelRules, Edit::Set, "/levelsBetweenBossBattles", "-3",
     kLevelRules, "/levelsBetweenBossBattles", "must be at least 1, got -3"},
    {"a dummy level 0", kLevelRules, Edit::Set, "/dummyLevels", "[0]", kLevelRules,
     "/dummyLevels/0", "must be at least 1, got 0"},
    {"a negative bonus countdown", kFrontier, Edit::Set, "/bonusStageCountdownDuration", "-5",
     kFrontier, "/bonusStageCountdownDuration", "must be at least 0, got -5"},
    {"a countdown from a negative time", kMain, Edit::Set, "/objects/1/components/2/countdownFrom",
     "-1", kMain, "/objects/1/components/2/countdownFrom", "must be at least 0, got -1"},
    {"a fill rate of 5", kSdk, Edit::Set, "/rewardedFillRate", "5", kSdk, "/rewardedFillRate",
     "must be from 0 to 1, got 5", true},
    {"a negative fill rate", kSdk, Edit::Set, "/rewardedFillRate", "-0.5", kSdk,
     "/rewardedFillRate", "must be from 0 to 1, got -0.5"},
    {"negative interstitial seconds", kSdk, Edit::Set, "/interstitialSeconds", "-1", kSdk,
     "/interstitialSeconds", "must be at least 0, got -1"},
    {"negative video seconds", kSdk, Edit::Set, "/rewardedVideoSeconds", "-3", kSdk,
     "/rewardedVideoSeconds", "must be at least 0, got -3"},
    {"a data file turned into a folder", kAccount, Edit::Folder, nullptr, nullptr, kAccount, "",
     "is a folder, not a JSON file"},
    {"a template turned into a named pipe", kCrate, Edit::Fifo, nullptr, nullptr, kCrate, "",
     "is not a regular file"},

    // Kinds the loader refused before: here on the real data.
    {"malformed JSON", kPower, Edit::Text, nullptr, R"({"type": "Upgrade",)", kPower, "",
     "malformed JSON"},
    {"an unknown asset type", kPower, Edit::Set, "/type", R"("Upgrad")", kPower, "/type",
     "unknown data asset type \"Upgrad\" (did you mean \"Upgrade\"?)"},
    {"an unknown field", "data/economy/coins.json", Edit::Set, "/currencyColour", R"("gold")",
     "data/economy/coins.json", "/currencyColour", "unknown field \"currencyColour\""},
    {"a text for a number", kPower, Edit::Set, "/maxLevel", R"("lots")", kPower, "/maxLevel",
     "expected an integer, got \"lots\""},
    {"a level past the integer range", kPower, Edit::Set, "/maxLevel", "3000000000", kPower,
     "/maxLevel", "out of the 32-bit range"},
    {"an unknown enum value", kSdk, Edit::Set, "/rewardedAvailability", R"("Sometimes")", kSdk,
     "/rewardedAvailability", "expected a RewardedAvailability"},
    {"a boss that is no asset", kFaction, Edit::Set, "/bosses/0", R"("asset:characters/nobody")",
     kFaction, "/bosses/0", "no data asset \"characters/nobody\""},
    {"a boss that is a weapon", kFaction, Edit::Set, "/bosses/0", R"("asset:weapons/revolver")",
     kFaction, "/bosses/0", "is a WeaponAsset, not a CharacterData"},
    {"a missing template", kCrate, Edit::Set, "/components/2/impactOnDestroy",
     R"("template:targets/nothing")", kCrate, "/components/2/impactOnDestroy",
     "no template \"targets/nothing\""},
    {"an unknown component type", kCrate, Edit::Set, "/components/1/type", R"("BoxColider")",
     kCrate, "/components/1/type", "unknown component type \"BoxColider\""},
    {"an unknown shared var", kAccount, Edit::Set, "/balance", R"("var:NoSuchBalance")", kAccount,
     "/balance", "no shared var \"NoSuchBalance\""},
    {"a path to no object", kMain, Edit::Set, "/objects/1/components/0/playerShooter",
     R"("@Nobody")", kMain, "/objects/1/components/0/playerShooter", "@Nobody"},
    {"an unknown layer", kRevolver, Edit::Set, "/layer", R"("Moving")", kRevolver, "/layer",
     "unknown layer \"Moving\""},
    {"a build list naming no scene file", "project.json", Edit::Set, "/scenes/1",
     R"("backdrops/nowhere")", "project.json", "/scenes/1", "no scene \"backdrops/nowhere\""},
    {"an unknown wired method", "templates/ui/levelEndScreen.json", Edit::Set,
     "/children/5/components/1/onReinitialize/0/method", R"("SetActiv")",
     "templates/ui/levelEndScreen.json", "/children/5/components/1/onReinitialize/0/method",
     "has no method \"SetActiv\""},

    {"a term that is no text", "localization/en.json", Edit::Set, "/terms/Play", "3",
     "localization/en.json", "", "term \"Play\" must be a text"},
    {"an animation clip of malformed JSON", "animations/humanoid/run.clip.json", Edit::Text,
     nullptr, "{", "animations/humanoid/run.clip.json", "", "not valid JSON"},

    // Harmless changes: the game starts.
    {"an upgrade of one level", kPower, Edit::Set, "/maxLevel", "1"},
    {"a fill rate of 1", kSdk, Edit::Set, "/rewardedFillRate", "1"},
    {"no bonus countdown", kFrontier, Edit::Set, "/bonusStageCountdownDuration", "0"},
    {"one regular backdrop", kFrontier, Edit::Remove, "/regularBackdrops/2"},
    {"an upgrade without a description", kPower, Edit::Remove, "/description"},
};

// Gives an empty string when the file cannot be opened. Apply then fails in the JSON parser, and
// the program test fails because the expected line is not found.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The edit of one row on the copy at `root`.
void Apply(const Fault& f, const fs::path& root) {
    const fs::path file = root / f.file;
    switch (f.edit) {
        case Edit::Text:
            // The stream is a temporary, closed at the end of this statement, so the text is
            // written out before the loader opens the file.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << f.value;
            return;
        case Edit::Folder:
            // The file has to go first, as a folder cannot be created over an existing file of the
            // same name.
            fs::remove(file);
            fs::create_directories(file);
            return;
        case Edit::Fifo:
            fs::remove(file);
            // mkfifo fails if the name is taken, hence the removal above. A failed ASSERT leaves
            // only Apply, which is why Apply returns void; Broken still goes on and returns the
            // root.
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            return;
        // Both need the parsed document, so they share the parsing and writing below the switch.
        case Edit::Set:
        case Edit::Remove:
            break;
    }
    // The last two arguments make a parse error throw and let the parser skip comments in the
    // file. Comments skipped here are not in the rewritten copy.
    nlohmann::json json = nlohmann::json::parse(ReadText(file), nullptr, true, true);
    const nlohmann::json::json_pointer at(f.pointer);
    if (f.edit == Edit::Set) {
        // The non-const operator[] creates an absent object member instead of failing. A mistyped
        // pointer in a Set row can thus add a field rather than change the intended one.
        json[at] = nlohmann::json::parse(f.value);
    } else {
        // Erasing an absent key would change nothing, and a harmless row would then pass without
        // having tested its edit.
        ASSERT_TRUE(json.contains(at)) << f.pointer;
        // Erasing is done from the container that holds the value. For "/balance" the parent is
        // the document's root and the key is "balance"; for "/regularBackdrops/2" the parent is
        // the array and the last token is "2".
        nlohmann::json& parent = json[at.parent_pointer()];
        // An array is erased by index, so the token is turned into a number; an object is erased
        // by key.
        if (parent.is_array())
            parent.erase(static_cast<std::size_t>(std::stoul(at.back())));
        else
            parent.erase(at.back());
    }
    // The whole document is written anew with an indent of two. nlohmann::json sorts object keys,
    // so layout and key order can differ from the shipped file while the values stay the same.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << json.dump(2);
}

// Holds the two folders a row needs, the edited assets and the saves. Both are rebuilt under the
// same names for the next row, so copies do not pile up. A session opened on them should be gone
// before Broken or Saves is called again; the loop below ensures this by keeping the session local
// to its body.
class AssetFaults : public ::testing::Test {
  protected:
    // A copy of the shipped assets with the row's fault in it.
    fs::path Broken(const Fault& f) {
        const fs::path root = dir_ / "assets";
        // Clears the previous row's edit, including a folder or pipe left in place of a file.
        // Without it the copy below would fail on files that already exist. On the first row there
        // is nothing to remove, which is no error.
        fs::remove_all(root);
        fs::copy(test::ShippedAssets(), root, fs::copy_options::recursive);
        // Edits the copy only; the shipped assets are just read.
        Apply(f, root);
        return root;
    }
    // Returns a path at which nothing exists yet, so progress saved by an earlier row cannot reach
    // the next one.
    fs::path Saves() {
        const fs::path saves = dir_ / "saves";
        fs::remove_all(saves);
        return saves;
    }
    // The row's fault among those of `errors`.
    static bool Names(const Fault& f, const std::vector<LoadError>& errors) {
        // File, path and reason must all match within one error; a match spread over two errors
        // does not count. Further errors beside the expected one are allowed. Call it only for
        // rows with a wantFile.
        for (const LoadError& e : errors) {
            if (e.file == f.wantFile && e.jsonPath == f.wantPath &&
                e.reason.find(f.wantReason) != std::string::npos)
                return true;
        }
        return false;
    }
    // GoogleTest builds a new fixture for each TEST_F, so the two tests below do not share this
    // folder.
    test::TempDir dir_;
};

TEST_F(AssetFaults, EachFaultIsRefusedNamingFilePathAndReasonAndHarmlessChangesStart) {
    // silentlyTaken counts rows that should be refused but leave a report without faults. That is
    // kept apart from a refusal that names the wrong place.
    int refused = 0, started = 0, silentlyTaken = 0;
    for (const Fault& f : kFaults) {
        // Adds the row's name to failures raised until the end of this iteration, including those
        // inside Apply.
        SCOPED_TRACE(f.what);
        const fs::path root = Broken(f);
        LoadReport report;
        auto session = GameSession::Open({root, Saves(), 1, ""}, report);
        // No expected file marks a harmless change. The `continue` also keeps null want fields
        // away from Names and the failure message.
        if (!f.wantFile) {
            EXPECT_TRUE(session) << report.Summary(f.what);
            started += session ? 1 : 0;
            continue;
        }
        // Only the report matters from here on; a session that opened despite the fault is closed
        // first.
        session.reset();
        if (report.ok()) ++silentlyTaken;
        // Non-fatal, like the other checks in this loop, so one bad row does not hide the results
        // of those after it.
        EXPECT_EQ(report.ExitCode(), 2);
        if (Names(f, report.errors()))
            ++refused;
        else
            ADD_FAILURE() << "expected " << f.wantFile << ":" << f.wantPath << ": ..."
                          << f.wantReason << "...\n"
                          << report.Summary(f.what);
    }
    // The three counts need not add up to the number of rows: a row refused with a different
    // fault, or a harmless change that fails to start, is in none of them.
    std::printf(
        "%zu rows: %d faults refused as expected, %d harmless changes started, %d taken "
        "silently\n",
        kFaults.size(), refused, started, silentlyTaken);
    EXPECT_EQ(silentlyTaken, 0);
}

// Runs the built program through the shell for the rows marked viaProgram, to check what a user of
// the command sees: the exit status and the printed fault.
TEST_F(AssetFaults, DuelCheckExitsWith2AndPrintsTheFault) {
    for (const Fault& f : kFaults) {
        if (!f.viaProgram) continue;
        SCOPED_TRACE(f.what);
        const fs::path root = Broken(f);
        // Lies beside the assets folder, not in it, so the output is not among the files being
        // checked. The shell's `>` empties it for each row.
        const fs::path out = dir_ / "check.txt";
        // Quotes keep paths with spaces in one piece. `2>&1` has to follow the redirection to the
        // file, or error output would go to the old standard output and be absent from the text
        // searched below.
        const std::string command = std::string("\"") + DUEL_PROGRAM + "\" check --assets \"" +
                                    root.string() + "\" --save-dir \"" + Saves().string() +
                                    "\" >\"" + out.string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code. WEXITSTATUS has a meaning only after
        // a normal exit, so this check is fatal and ends the test for the remaining rows too.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        const std::string printed = ReadText(out);
        // For the fill rate of 5 this gives "data/sdk/TesselSettings.json:/rewardedFillRate: ". A
        // fault of the whole file has an empty path, which leaves two colons in a row.
        const std::string line = std::string(f.wantFile) + ":" + f.wantPath + ": ";
        EXPECT_NE(printed.find(line), std::string::npos) << printed;
        // Searched for on its own because wantReason may be a piece from the middle of the
        // message, not the text right after the location.
        EXPECT_NE(printed.find(f.wantReason), std::string::npos) << printed;
    }
}

}  // namespace
}  // namespace duel
