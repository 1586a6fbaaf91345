#pragma once
// PrizeWheelSpin: how a prize wheel turns from one angle to a chosen one: it speeds up
// evenly to its top speed, turns at it, and eases to a stop (the speed falling off as
// a cubic ease-out), ending exactly on the target after at least a number of whole
// turns. Angles in degrees, clockwise; times in seconds.

namespace duel {

struct PrizeWheelSpinSettings {
    float spinUpDuration = 0.5f;
    float turnsPerSecond = 2.0f;
    float minimumTurns = 4.0f;
    float slowDownDuration = 2.5f;
};

struct PrizeWheelSpin {
    float start = 0.0f;
    float total = 0.0f;  // degrees turned from start to the stop
    float speed = 0.0f;  // top speed, degrees a second
    float spinUp = 0.0f;
    float cruise = 0.0f;
    float slowDown = 0.0f;

    // A spin from `from` that stops where the wheel's angle, modulo 360, is `to`.
    static PrizeWheelSpin Plan(float from, float to, const PrizeWheelSpinSettings& settings);
    float duration() const { return spinUp + cruise + slowDown; }
    // The wheel's angle `t` seconds into the spin (the stop's after its end).
    float AngleAt(float t) const;
};

}  // namespace duel
