// Faults of a load as a whole: files that are no files, an empty build list, and
// how many faults a summary lists.

#include <fmt/format.h>

#include "platform/core/World.h"
#include "tests/platform/assets/AssetTestSupport.h"

namespace duel::test {
namespace {

// Loads a root in a short-lived World and returns the report, with one switch that says whether
// the program needs a scene to start. Two tests use it on roots with a single fault of the load
// itself, and the last one fills a LoadReport by hand to check its text.
LoadReport LoadWith(const std::filesystem::path& root, bool needsAScene) {
    World world;
    AssetLoadOptions options{root, MakeRegistry()};
    options.needsAScene = needsAScene;
    return world.Get<AssetDatabase>().Load(std::move(options));
}

TEST(LoadChecks, AFolderInPlaceOfADataFileIsAFault) {
    TempDir dir;
    WriteFile(dir.path(), "data/w.json", R"({"type": "Weapon"})");
    // The folder has a .json name, so it must be reported and not passed over.
    std::filesystem::create_directories(dir / "data/economy/account.json");
    const LoadReport report = LoadWith(dir.path(), false);
    ASSERT_EQ(report.errors().size(), 1u) << report.Summary("root");
    EXPECT_EQ(report.errors()[0].ToString(),
              "data/economy/account.json: is a folder, not a JSON file");
}

TEST(LoadChecks, AnEmptyBuildListIsAFaultOnlyForAProgramThatStartsWithAScene) {
    TempDir dir;
    WriteFile(dir.path(), "project.json", R"({"scenes": []})");
    EXPECT_TRUE(LoadWith(dir.path(), false).ok());
    // The same files as above, so only the option makes the difference.
    const LoadReport report = LoadWith(dir.path(), true);
    ASSERT_EQ(report.errors().size(), 1u) << report.Summary("root");
    EXPECT_EQ(report.errors()[0].file, "project.json");
    EXPECT_EQ(report.errors()[0].jsonPath, "/scenes");
    EXPECT_NE(report.errors()[0].reason.find("names no scene"), std::string::npos);
}

TEST(LoadChecks, ASummaryListsTheFirstFiftyFaultsAndCountsTheRest) {
    LoadReport report;
    // Paths run from /0 to /52: /0 to /49 are listed and three are left over.
    for (int i = 0; i < 53; ++i) report.Add(LoadError{"f.json", fmt::format("/{}", i), "bad"});
    const std::string summary = report.Summary("root");
    EXPECT_EQ(summary.rfind("Assets in root failed to load (53 errors):", 0), 0u);
    EXPECT_NE(summary.find("f.json:/49: bad\n  ... and 3 more"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("f.json:/50:"), std::string::npos);
    // One heading, 50 faults and the closing count make 52 lines, with 51 breaks between them and
    // none at the end.
    EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 51);
}

}  // namespace
}  // namespace duel::test
