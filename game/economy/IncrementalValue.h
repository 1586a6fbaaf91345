#pragma once
// IncrementalValue: a value that grows between a base and a maximum along a curve,
// the value half of an Upgrade as a data asset of its own. Nothing in the game
// reads it yet; UpgradeValueAtLevel computes with its fields.

#include "platform/math/AnimationCurve.h"

namespace duel {

struct IncrementalValue {
    float baseValue = 0.f;
    float maxValue = 0.f;
    AnimationCurve valueIncrementCurve;
};

}  // namespace duel
