/*
 * Mixes two camera poses field by field under one clamped weight; fields of view 60 and 40 at
 * weight 0.25 give 55.
 */
#include "platform/camera/CameraState.h"

#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"

namespace duel {

CameraState BlendStates(const CameraState& a, const CameraState& b, float weight) {
    const float w = Clamp01(weight);
    CameraState out;
    out.position = Lerp(a.position, b.position, w);
    out.rotation = Slerp(a.rotation, b.rotation, w);
    out.fieldOfView = Lerp(a.fieldOfView, b.fieldOfView, w);
    return out;
}

}  // namespace duel
