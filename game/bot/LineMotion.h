#pragma once
// LineMotion: how the trajectory line is turning, as a player watching it frame by frame
// learns it, so that a tap can be timed to where the line will point when the shot leaves.
//
// The shot leaves at the end of the world's next physics step, along the line as it will
// then be drawn. The world steps at its own rate (50 steps a second) under frames at 60,
// so on about one frame in six it does not step and the line stands still: then the shot
// leaves along the line as it is now. The reading remembers the turn of the last frame on
// which the line moved (one step's turn) and the rhythm of the frames on which it stood
// still, and predicts the coming frame's turn from both.

#include <optional>

#include "game/bot/LineOnScreen.h"

namespace duel::bot {

class LineMotion {
  public:
    // Reads this frame's line (none: no line drawn, which forgets what was learnt).
    void See(const std::optional<LineOnScreen>& line);

    // Radians the line will turn by the time the coming frame's shot leaves (anticlockwise
    // on screen is positive): the last step's turn, or 0 on a frame expected to hold still.
    float ComingTurn() const;
    // Radians of the last step's turn (0 at rest): how the line is swinging, even on a frame
    // on which it stood still.
    float stepTurn() const { return stepTurn_; }
    // Frames between two frames on which the line stood still, as last seen (0: not known).
    int stillPeriod() const { return stillPeriod_; }

  private:
    std::optional<LineOnScreen> last_;
    float stepTurn_ = 0.0f;
    int sinceStill_ = -1;  // frames since the line last stood still (-1: not seen yet)
    int stillPeriod_ = 0;
    bool wasStill_ = false;
};

}  // namespace duel::bot
