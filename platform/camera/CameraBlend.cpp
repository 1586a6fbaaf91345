/*
 * Maps blend progress to the incoming camera's weight, clamping it first; EaseInOut at 0.25 gives
 * 0.0625 * 2.5 = 0.15625.
 */
#include "platform/camera/CameraBlend.h"

#include "platform/math/Scalar.h"

namespace duel {

float CameraBlend::Weight(float progress) const {
    const float p = Clamp01(progress);
    switch (style) {
        case Style::Cut:
            return 1.0f;
        case Style::Linear:
            return p;
        case Style::EaseInOut:
            return p * p * (3.0f - 2.0f * p);
    }
    return p;
}

}  // namespace duel
