/*
 * Catches a stage being set up twice running with no fight between, by comparing each setup with
 * the one before.
 */
#include "game/flow/NoProgressWatch.h"

#include "platform/base/Log.h"

namespace duel {

bool NoProgressWatch::StageSetUp(int level, int stage) {
    const std::pair<int, int> now{level, stage};
    // An empty last_ equals no pair, so the first setup passes.
    const bool stuck = last_ == now && !fought_;
    last_ = now;
    fought_ = false;
    if (stuck) {
        log::Error(
            "No progress: level {} stage {} was set up again without a fight since it was last "
            "set up; the game is restarting it in a loop",
            level, stage);
    }
    return !stuck;
}

}  // namespace duel
