#pragma once
// How a force or torque given to a body turns into a change of velocity.

namespace duel {

enum class ForceMode {
    Force,           // continuous, uses the mass: dv = F / m * dt (torque: dw = I^-1 T dt)
    Acceleration,    // continuous, ignores the mass: dv = F * dt (torque: dw = T * dt)
    Impulse,         // instant, uses the mass: dv = F / m (torque: dw = I^-1 T)
    VelocityChange,  // instant, ignores the mass: dv = F (torque: dw = T)
};

}  // namespace duel
