/*
 * Splits a turn into speeding up, steady turning and slowing down, with the steady phase absorbing
 * what the ramps leave over; AngleAt repeats Plan's ramp formulas, and the two must stay equal for
 * the angle to run on without a jump.
 */
#include "platform/ui/PrizeWheelSpin.h"

#include <algorithm>
#include <cmath>

namespace duel {

PrizeWheelSpin PrizeWheelSpin::Plan(float from, float to, const PrizeWheelSpinSettings& s) {
    PrizeWheelSpin spin;
    spin.start = from;
    spin.speed = std::max(1.0f, s.turnsPerSecond * 360.0f);
    spin.spinUp = std::max(0.0f, s.spinUpDuration);
    spin.slowDown = std::max(0.0f, s.slowDownDuration);
    const float rampUp = spin.speed * spin.spinUp * 0.5f;
    // A cubic ease-out leaves at the top speed when it covers a third of speed x time.
    const float rampDown = spin.speed * spin.slowDown / 3.0f;
    // Covering both ramps here keeps cruise from going negative.
    const float least = std::max(s.minimumTurns * 360.0f, rampUp + rampDown);
    // With the default settings, from 0 to 90: least is 1440 and fmod gives -270, raised to 90, so
    // total is 1530 and cruise about 1.04 s.
    float offset = std::fmod(to - from - least, 360.0f);
    if (offset < 0.0f) offset += 360.0f;
    spin.total = least + offset;
    spin.cruise = (spin.total - rampUp - rampDown) / spin.speed;
    return spin;
}

float PrizeWheelSpin::AngleAt(float t) const {
    if (t <= 0.0f) return start;
    if (t < spinUp) return start + speed * t * t / (2.0f * spinUp);
    const float rampUp = speed * spinUp * 0.5f;
    if (t < spinUp + cruise) return start + rampUp + speed * (t - spinUp);
    if (slowDown <= 0.0f || t >= duration()) return start + total;
    const float s = (t - spinUp - cruise) / slowDown;
    const float rampDown = speed * slowDown / 3.0f;
    const float left = 1.0f - s;
    return start + rampUp + speed * cruise + rampDown * (1.0f - left * left * left);
}

}  // namespace duel
