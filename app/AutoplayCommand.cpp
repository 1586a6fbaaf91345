/*
 * Binds the autoplay options to a command-line subcommand and runs the bot with them. The parsed
 * values and the shared options are copied into one RunOptions, and PlayAutoplay does the playing
 * while callbacks print progress and report a stop signal. The summary it returns gives the table,
 * then the exit code, then the optional JSON file, so a failed file write can still change the
 * code.
 */
#include "app/AutoplayCommand.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "app/OptionChecks.h"
#include "app/OutputFile.h"
#include "app/StopSignals.h"
#include "game/bot/AutoplayRun.h"

namespace duel::app {

// CLI11 keeps references to the fields and writes them while parsing, so options must outlive the
// parse. Captured defaults show the struct's current values in the help text.
void AddAutoplayOptions(CLI::App& sub, AutoplayOptions& options) {
    sub.add_option("--levels", options.levels,
                   "Stop after this many levels have been won or lost for good")
        ->check(WholeNumberFrom(1, kMaxCommandLineLevel))
        ->capture_default_str();
    sub.add_option("--summary", options.summaryPath,
                   "Write the run (levels, stages, shots, coins) to this JSON file");
    sub.add_option("--stall-seconds", options.stallSeconds,
                   "Fail when no game event comes for this many seconds of game time")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
}

int RunAutoplay(const CommonOptions& common, const AutoplayOptions& options) {
    bot::RunOptions run;
    run.session.assetsDir = common.assetsDir;
    run.session.saveDir = common.saveDir;
    run.session.seed = common.seed;
    run.session.cohort = common.cohort;
    run.session.tracePath = common.tracePath;
    run.session.playerPowerup = common.powerup;
    run.levels = options.levels;
    run.stallSeconds = options.stallSeconds;

    std::printf("autoplay: %d level%s, seed %llu, cohort %s%s%s\n", options.levels,
                options.levels == 1 ? "" : "s", static_cast<unsigned long long>(common.seed),
                common.cohort.empty() ? "(none)" : common.cohort.c_str(),
                common.powerup.empty() ? "" : ", powerup ", common.powerup.c_str());
    bot::RunCallbacks callbacks;
    // Flushed for each stage, since stdout is block-buffered when it goes to a pipe or a file and
    // progress would otherwise come late.
    callbacks.onStage = [](const bot::LevelRecord&, const bot::StageRecord& stage) {
        std::printf("  %s\n", bot::DescribeStage(stage).c_str());
        std::fflush(stdout);
    };
    callbacks.onLevel = [](const bot::LevelRecord& level, int done, int asked) {
        std::printf(
            "[%d/%d] level %d %s: %zu stage%s, %.0f coins earned, balance %.0f, %d upgrade%s\n",
            done, asked, level.level, level.outcome.c_str(), level.stages.size(),
            level.stages.size() == 1 ? "" : "s", level.coinsEarned, level.balance,
            level.upgradesBought, level.upgradesBought == 1 ? "" : "s");
        std::fflush(stdout);
    };
    // Null means no signal has arrived; otherwise the run gets the signal's name.
    callbacks.interruption = []() -> const char* {
        const int signal = StopSignal();
        return signal != 0 ? SignalName(signal) : nullptr;
    };
    const bot::RunSummary summary = bot::PlayAutoplay(run, callbacks);

    std::printf("\n%s", summary.Table().c_str());
    std::fflush(stdout);
    // Data faults decide between 2 and 1 only when the run did not complete. An interruption then
    // replaces whichever code was chosen.
    int exitCode = summary.completed ? 0 : (summary.dataFaults ? 2 : 1);
    if (summary.interrupted) exitCode = ExitCodeForSignal(StopSignal());
    if (!summary.completed) std::fprintf(stderr, "duel autoplay: %s\n", summary.error.c_str());
    if (!options.summaryPath.empty()) {
        std::string error;
        if (!WriteOutputFile(options.summaryPath, summary.ToJson().dump(2) + "\n", "the summary",
                             error)) {
            std::fprintf(stderr, "duel autoplay: %s\n", error.c_str());
            // A failed write turns a 0 or a 2 into 1, but an interrupted run keeps its signal's
            // code, such as 130 for SIGINT (128 + 2).
            if (!summary.interrupted) exitCode = 1;
        }
    }
    return exitCode;
}

}  // namespace duel::app
