#pragma once
// When bodies at rest go to sleep (see PhysicsWorld.h, "Sleep").
//
// A body is at rest while its linear speed stays below `linearSpeed` and its angular
// speed below `angularSpeed`. Bodies that touch or are jointed form one group; the
// group sleeps once every dynamic body in it has been at rest for `time` seconds.

namespace duel {

struct SleepSettings {
    bool enabled = true;        // false: no body ever sleeps
    float linearSpeed = 0.15f;  // metres per second
    float angularSpeed = 1.0f;  // radians per second
    float time = 0.5f;          // seconds at rest before sleeping (> 0)
    // A joint's servo target that moves less than this (radians, or units on a linear
    // axis) from where it was when its bodies fell asleep leaves them asleep: a ragdoll
    // lying limp is still driven towards a pose that sways a little (an idle's breath).
    // Any other change of a drive wakes them.
    float driveTargetTolerance = 0.05f;
};

}  // namespace duel
