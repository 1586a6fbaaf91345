#pragma once
// The motor and spring of one axis of a joint (see JointSettings).

namespace duel {

struct JointDrive {
    bool motor = false;  // drive this axis
    // With the motor on: drive towards servoTarget (at up to |targetVelocity|) instead of
    // at targetVelocity.
    bool servo = false;
    // Radians for an angular axis, world units for a linear one. The world keeps it a
    // little inside the axis's limits: a target on a limit turns the motor into a brake
    // and lets the limit be violated.
    float servoTarget = 0.0f;
    float targetVelocity = 0.0f;  // radians or units per second
    // The most the motor may push in one step, as an impulse (N*s, or N*m*s for angular).
    float maxMotorImpulse = 0.0f;

    // Bullet caps a spring that would be unstable at the step length: a stiffness whose
    // frequency is above a quarter of the step rate, and a damping whose damping * dt
    // exceeds the joint's effective mass (or inertia), which then stops the axis dead.
    bool spring = false;
    float stiffness = 0.0f;    // N per unit (or N*m per radian)
    float damping = 0.0f;      // N per unit per second (or N*m per radian per second)
    float equilibrium = 0.0f;  // rest position of the spring, radians or units
};

}  // namespace duel
