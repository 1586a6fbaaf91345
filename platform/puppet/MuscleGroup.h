#pragma once
// The body part a muscle belongs to. Hits are told apart by it (a head hit, a leg hit);
// props held by prop muscles are group Prop.

#include <cstdint>

namespace duel {

enum class MuscleGroup : std::uint8_t { Hips, Spine, Head, Arm, Hand, Leg, Foot, Prop };

}  // namespace duel
