#include "game/bot/LineMotion.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace duel::bot {

namespace {

float Angle(const LineOnScreen& line) { return std::atan2(line.to.y - line.from.y, line.to.x - line.from.x); }

// Into (-pi, pi].
float Wrapped(float radians) {
    constexpr float kPi = 3.14159265f;
    while (radians > kPi) radians -= 2.0f * kPi;
    while (radians <= -kPi) radians += 2.0f * kPi;
    return radians;
}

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
        const float turn = Wrapped(Angle(*line) - Angle(*last_));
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
