#pragma once
// How a Puppet's bodies relate to its animated targets.
//   Active     the bodies are simulated and driven towards the targets (muscles, pins);
//              the visible skeleton shows the bodies.
//   Kinematic  the bodies are kinematic and moved onto the targets every fixed step (they
//              push what they meet); the visible skeleton shows the animation.
//   Disabled   physics is off (kinematic bodies without colliders, kept at the targets);
//              the visible skeleton shows the animation exactly.

#include <cstdint>

namespace duel {

enum class PuppetMode : std::uint8_t { Active, Kinematic, Disabled };

// Alive: the muscles and pins act with their weights. Dead: they fade to the puppet's
// dead weights over the blend time and the body falls limp.
enum class PuppetState : std::uint8_t { Alive, Dead };

}  // namespace duel
