#pragma once
// Helpers of the asset tests: fixture roots, writing small roots, loading.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "tests/platform/assets/TestTypes.h"
#include "tests/support/TempDir.h"

namespace duel::test {

inline std::filesystem::path FixtureRoot(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / "data" / name;
}

inline void WriteFile(const std::filesystem::path& root, const std::string& rel,
                      const std::string& text) {
    const std::filesystem::path p = root / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Loads `root` into the world's database with the test registry; fails the test on any fault.
inline AssetDatabase& LoadOrFail(World& world, const std::filesystem::path& root) {
    auto& db = world.Get<AssetDatabase>();
    const LoadReport report = db.Load({root, MakeRegistry()});
    EXPECT_TRUE(report.ok()) << report.Summary(root.string());
    return db;
}

}  // namespace duel::test
