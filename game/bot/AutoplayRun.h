#pragma once
// AutoplayRun: the bot plays the real game headless from launch, as `duel autoplay`
// and the whole-run tests run it: a GameSession opened from the options (its saves
// in the save folder, so a later run continues from them), the main scene loaded,
// and frames of 1/60 s stepped with the bot acting before each one, until the
// asked number of levels have been won or lost for good.
//
// The run fails, with a message, when the session does not open, when an error is
// logged, or on a stall: no game event for `stallSeconds` of game time (or for
// `stallFrames` frames, which also catches a clock that stopped), the message
// naming the last events, the popups shown and the controls that could be pressed.

#include <cstdint>
#include <functional>
#include <string>

#include "game/bot/BotSettings.h"
#include "game/bot/RunSummary.h"
#include "game/session/SessionOptions.h"

namespace duel {
class World;
}

namespace duel::bot {

struct RunOptions {
    SessionOptions session;  // assets, saves, seed, cohort, trace
    int levels = 3;          // levels won or lost for good before the run stops
    double stallSeconds = 90.0;
    std::int64_t stallFrames = 60 * 120;
    BotSettings bot;  // its seed and scheme are taken from the session's seed and cohort
};

struct RunCallbacks {
    std::function<void(const LevelRecord&, const StageRecord&)> onStage;
    // With the number of levels done and asked for.
    std::function<void(const LevelRecord&, int done, int asked)> onLevel;
    // Once, after the first frame (the main scene is built and its switches set): a
    // tool or a test may adjust the game before the first level is played.
    std::function<void(World&)> afterFirstFrame;
    // Asked after each frame: what stops the run now (a signal's name), or null to
    // go on. The summary is then marked as interrupted.
    std::function<const char*()> interruption;
};

// Plays one run. The summary holds every level finished, also when the run failed.
RunSummary PlayAutoplay(const RunOptions& options, const RunCallbacks& callbacks = {});

}  // namespace duel::bot
