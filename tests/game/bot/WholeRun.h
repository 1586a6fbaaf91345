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
#include "game/data/ABTestManager.h"
#include "platform/base/Log.h"
#include "tests/support/ShippedAssets.h"

namespace duel::bot::test {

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
    options.session.assetsDir = duel::test::ShippedAssets();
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
// after a loss the same level loads again, after a win the next one, except that a
// won level whose bonus stage has its own backdrop loads that stage at the same level.
inline void ExpectWholeLevels(const PlayedRun& run, int levels) {
    ASSERT_TRUE(run.summary.completed) << run.summary.error;
    EXPECT_EQ(run.errorsLogged, 0u);
    ASSERT_EQ(static_cast<int>(run.summary.levels.size()), levels);

    struct Load {
        int level = 0;
        std::string stageKind;  // the level controller's at the load
        std::string lastEnd;    // the last "LevelCompleted" or "LevelFailed" after it
        std::string events;     // for the failure messages: "event(stage kind)" ...
    };
    std::vector<Load> loads;
    for (const nlohmann::json& line : run.trace) {
        const std::string event = line.at("event");
        if (event == "LoadGame") {
            loads.push_back(
                {line.at("level").is_number() ? line.at("level").get<int>() : 0,
                 line.at("stageKind").is_string() ? line.at("stageKind").get<std::string>() : "",
                 "", ""});
        } else if ((event == "LevelCompleted" || event == "LevelFailed") && !loads.empty()) {
            loads.back().lastEnd = event;
        }
        if (!loads.empty() && event.rfind("SlowMotion", 0) != 0) {
            loads.back().events += " " + event + "(" + line.at("stage").dump() + " " +
                                   line.at("stageKind").dump() + ")";
        }
    }
    ASSERT_GE(loads.size(), 2u);
    // Walk the loads, closing a level at each one that follows its win or its loss.
    std::vector<std::pair<int, std::string>> ended;  // level, "won" or "lost"
    for (std::size_t i = 0; i + 1 < loads.size(); ++i) {
        const Load& l = loads[i];
        const Load& next = loads[i + 1];
        ASSERT_FALSE(l.lastEnd.empty())
            << "level " << l.level << " ended without LevelCompleted or LevelFailed;"
            << " its events:" << l.events;
        if (l.lastEnd == "LevelFailed") {
            EXPECT_EQ(next.level, l.level) << "a lost level loads again; its events:" << l.events;
            ended.emplace_back(l.level, "lost");
        } else if (next.level == l.level + 1) {
            ended.emplace_back(l.level, "won");
        } else {
            EXPECT_EQ(next.level, l.level)
                << "after a win: the next level, or this one's bonus stage; events:" << l.events;
            EXPECT_EQ(next.stageKind, "bonus")
                << "a won stage loads again only for the bonus stage; events:" << l.events;
        }
    }
    ASSERT_EQ(static_cast<int>(ended.size()), levels)
        << "the run stops at the load that follows its last level";
    for (int i = 0; i < levels; ++i) {
        const LevelRecord& record = run.summary.levels[static_cast<std::size_t>(i)];
        EXPECT_EQ(record.level, ended[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(record.outcome, ended[static_cast<std::size_t>(i)].second);
        ASSERT_FALSE(record.stages.empty());
        EXPECT_EQ(record.stages.back().outcome, record.outcome);
    }
}

}  // namespace duel::bot::test
