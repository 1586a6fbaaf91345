#pragma once
// One bone of an AimSolver's chain: its transform and how much of the aim it takes.

#include "platform/core/Ref.h"

namespace duel {

class Transform;

struct AimBone {
    Ref<Transform> transform;
    float weight = 1.0f;  // 0..1: 0 leaves the bone alone, 1 turns it fully
};

}  // namespace duel
