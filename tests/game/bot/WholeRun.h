#pragma once
// Helpers of the whole-run tests: a run played by the bot with its trace read back,
// and the checks every run must pass.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/bot/AutoplayRun.h"
#include "platform/base/Log.h"

namespace duel::bot::test {

inline std::filesystem::path AssetsDir() {
    if (const char* fromEnv = std::getenv("DUEL_ASSETS")) return fromEnv;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets";
}

struct PlayedRun {
    RunSummary summary;
    std::string traceText;
    std::vector<nlohmann::json> trace;  // one object per event
    std::size_t errorsLogged = 0;
};

inline PlayedRun Play(const std::filesystem::path& saveDir, const std::string& cohort, int levels,
                      std::uint64_t seed = 1) {
    PlayedRun run;
    RunOptions options;
    options.session.assetsDir = AssetsDir();
    options.session.saveDir = saveDir;
    options.session.cohort = cohort;
    options.session.seed = seed;
    options.session.tracePath = saveDir / "trace.jsonl";
    options.levels = levels;
    std::filesystem::remove(options.session.tracePath);
    {
        LogCapture log;
        run.summary = PlayAutoplay(options);
        run.errorsLogged = log.Count(LogLevel::Error);
    }
    std::ifstream in(options.session.tracePath);
    std::stringstream text;
    text << in.rdbuf();
    run.traceText = text.str();
    std::istringstream lines(run.traceText);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line));
    }
    return run;
}

// Every level played reached "LevelCompleted" or "LevelFailed" and then "LoadGame";
// the next level's number is one more after a win of its last stage, the same after a loss.
inline void ExpectWholeLevels(const PlayedRun& run, int levels) {
    ASSERT_TRUE(run.summary.completed) << run.summary.error;
    EXPECT_EQ(run.errorsLogged, 0u);
    ASSERT_EQ(static_cast<int>(run.summary.levels.size()), levels);

    struct Segment {
        int level = 0;
        std::string lastEnd;
    };
    std::vector<Segment> segments;
    for (const nlohmann::json& line : run.trace) {
        const std::string event = line.at("event");
        if (event == "LoadGame") {
            segments.push_back({line.at("level").is_number() ? line.at("level").get<int>() : 0, ""});
        } else if ((event == "LevelCompleted" || event == "LevelFailed") && !segments.empty()) {
            segments.back().lastEnd = event;
        }
    }
    // The run stops at the "LoadGame" that closes its last level.
    ASSERT_EQ(static_cast<int>(segments.size()), levels + 1) << "one LoadGame per level, and the next one";
    for (int i = 0; i < levels; ++i) {
        const Segment& s = segments[static_cast<std::size_t>(i)];
        ASSERT_FALSE(s.lastEnd.empty()) << "level " << s.level << " ended without LevelCompleted or LevelFailed";
        const int next = segments[static_cast<std::size_t>(i) + 1].level;
        EXPECT_EQ(next, s.level + (s.lastEnd == "LevelCompleted" ? 1 : 0))
            << "after level " << s.level << " ended with " << s.lastEnd;
        const LevelRecord& record = run.summary.levels[static_cast<std::size_t>(i)];
        EXPECT_EQ(record.level, s.level);
        EXPECT_EQ(record.outcome, s.lastEnd == "LevelCompleted" ? "won" : "lost");
        ASSERT_FALSE(record.stages.empty());
        EXPECT_EQ(record.stages.back().outcome, record.outcome);
    }
}

}  // namespace duel::bot::test
