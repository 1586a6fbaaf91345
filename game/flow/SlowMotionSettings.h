#pragma once
// SlowMotionSettings: how a slow motion is timed, as the game tunes it. The time
// scale it drops to is the level controller's slowMotionTimeScale.

namespace duel {

struct SlowMotionSettings {
    // How often, spread evenly over the duration, the sequence looks whether its
    // target has vanished and whether it was asked to end.
    int checks = 14;
    // The time scale falls to slow motion over duration x this, and climbs back
    // over duration x returnDurationFactor (seconds of game time, as the time
    // scale's own tween runs on the scaled clock).
    float dropDurationFactor = 0.005f;
    float returnDurationFactor = 0.1f;
};

}  // namespace duel
