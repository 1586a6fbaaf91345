/*
 * Samples three angle curves into one quaternion and three offset curves into one vector; the
 * curves of a group whose flag is off are never evaluated.
 */
#include "platform/animation/BoneTrack.h"

#include "platform/math/Rotation.h"

namespace duel {

BonePose BoneTrack::Evaluate(float clipTime) const {
    BonePose pose;
    if (hasRotation) {
        pose.rotation = Euler(rotationX.Evaluate(clipTime), rotationY.Evaluate(clipTime),
                              rotationZ.Evaluate(clipTime));
    }
    if (hasPosition) {
        pose.position = {positionX.Evaluate(clipTime), positionY.Evaluate(clipTime),
                         positionZ.Evaluate(clipTime)};
    }
    return pose;
}

}  // namespace duel
