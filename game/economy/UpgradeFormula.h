#pragma once
// The value (or price) of an upgrade at a level, shared by the upgrades and by the
// enemy balancing that gives enemies upgrade levels.
//
//   t   = (level - 1) / (maxLevel - 1), clamped to 0..1 (0 when maxLevel <= 1)
//   c   = curve(t), clamped to 0..1
//   raw = base + (maximum - base) * c
//   result = raw rounded to the nearest whole number, halves to even
//
// So past maxLevel the result stays at the maximum, and below level 1 at the base.

#include <cstdint>

#include "platform/math/AnimationCurve.h"

namespace duel {

float UpgradeValueAtLevel(std::int32_t level, std::int32_t maxLevel, float base, float maximum,
                          const AnimationCurve& curve);

}  // namespace duel
