#pragma once
// The keyframes of one bone in a clip: Euler angles (degrees, the game's z-x-y
// order, see platform/math/Rotation.h) and optionally a position offset (units),
// each component a curve over clip time in seconds. Plain record; the clip file
// format is in AnimationClip.h.

#include "platform/animation/BonePose.h"
#include "platform/math/AnimationCurve.h"

#include <string>

namespace duel {

struct BoneTrack {
    std::string bone;
    bool hasRotation = false;
    AnimationCurve rotationX, rotationY, rotationZ;
    bool hasPosition = false;
    AnimationCurve positionX, positionY, positionZ;

    // The pose at `clipTime` (seconds, already wrapped or clamped by the clip); parts
    // without keys stay at rest.
    BonePose Evaluate(float clipTime) const;
};

}  // namespace duel
