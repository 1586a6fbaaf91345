/*
 * Maps the gun's distance from the target to a time scale and a ring look, by linear blends over
 * clamped ranges.
 */
#include "game/flow/SwingTutorialRules.h"

#include "platform/math/Scalar.h"

namespace duel {

namespace {
// 0 at the far end, 1 at the near end, clamped (the near end is the smaller distance).
float Closeness(float far, float near, float distance) {
    // With far 1 and near 0.2, a distance of 0.6 gives 0.5.
    return InverseLerp(far, near, distance);
}
}  // namespace

float SwingTutorialTimeScale(const SwingTutorialSettings& settings, float defaultTimeScale,
                             float distance) {
    return Lerp(defaultTimeScale, settings.slowTimeScale,
                Closeness(settings.farDistance, settings.nearDistance, distance));
}

SwingTutorialRingLook SwingTutorialRing(const SwingTutorialSettings& settings, float distance) {
    const float colourT = Closeness(settings.farDistance, settings.nearDistance, distance);
    // The scale has its own far end: by default, at distance 1.1 the ring is already halfway
    // shrunk, to 1.125, while its colour is still the far one.
    const float scaleT = Closeness(settings.ringFarDistance, settings.nearDistance, distance);
    return {Lerp(settings.ringFarScale, settings.ringNearScale, scaleT),
            Lerp(settings.ringFarColor, settings.ringNearColor, colourT)};
}

bool SwingTutorialShotHits(const SwingTutorialSettings& settings, float distance) {
    return distance < settings.hitDistance;
}

}  // namespace duel
