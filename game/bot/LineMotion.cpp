#include "game/bot/LineMotion.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "game/bot/ScreenAngle.h"

namespace duel::bot {

namespace {

// The world's step rhythm repeats within a few frames; a longer gap is a pause, not a rhythm.
constexpr int kLongestPeriod = 12;
// Below this a line has not turned at all (the same pose drawn again).
constexpr float kStill = 1e-5f;

}  // namespace

void LineMotion::See(const std::optional<LineOnScreen>& line) {
    if (!line || glm::length(line->to - line->from) < 1e-3f) {
        *this = LineMotion{};
        return;
    }
    if (last_) {
        const float turn =
            Wrapped(Bearing(line->to - line->from) - Bearing(last_->to - last_->from));
        const bool still = std::fabs(turn) < kStill;
        if (still && !wasStill_) {
            // Moving last frame, still now: a frame without a step. The turn of the step
            // before stays the one to expect next.
            if (sinceStill_ >= 1 && sinceStill_ < kLongestPeriod) stillPeriod_ = sinceStill_ + 1;
            sinceStill_ = 0;
        } else {
            if (still) stepTurn_ = 0.0f;  // still two frames running: at rest
            if (!still) stepTurn_ = turn;
            if (sinceStill_ >= 0) ++sinceStill_;
        }
        wasStill_ = still;
    }
    last_ = line;
}

float LineMotion::ComingTurn() const {
    if (stillPeriod_ > 0 && sinceStill_ + 1 == stillPeriod_) return 0.0f;
    return stepTurn_;
}

}  // namespace duel::bot
