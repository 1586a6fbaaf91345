#pragma once
// `duel autoplay`: the bot plays the game headless from launch (game/bot). It
// prints a line per stage as it goes, with the count of levels done, and a summary
// table at the end; --summary writes the run as JSON (RunSummary.h). The shared
// options give the seed, the cohort, the save folder (a second run continues from
// its saves) and the event trace; --powerup NAME gives the player that powerup for the
// whole run (TesterPowerup.h).
//
// Exit code 0 when the run played every level asked for; 2 when the game's data
// has faults (each one printed); 1, with the reason on stderr, when anything else
// went wrong (an error was logged, the game stalled, the summary or the trace could
// not be written); 128 + the signal's number when SIGINT or SIGTERM stopped it
// (StopSignals.h), the summary then written and marked as interrupted.

#include <filesystem>

#include "app/Options.h"

namespace CLI {
class App;
}

namespace duel::app {

struct AutoplayOptions {
    int levels = 3;                     // levels won or lost for good
    std::filesystem::path summaryPath;  // empty: no summary file
    double stallSeconds = 90.0;         // game seconds without a game event that count as a stall
};

void AddAutoplayOptions(CLI::App& sub, AutoplayOptions& options);

// Opens its own game session from `common`, plays, and returns the exit code.
int RunAutoplay(const CommonOptions& common, const AutoplayOptions& options);

}  // namespace duel::app
