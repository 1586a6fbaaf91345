#pragma once
// The swing tutorial's pure rules: the time scale and the ring's look for a
// distance between the player's gun and the aim target, and whether a shot at that
// distance ends the tutorial. Distances in world units.

#include "game/flow/SwingTutorialSettings.h"
#include "platform/math/Color.h"

namespace duel {

struct SwingTutorialRingLook {
    float scale = 1.0f;  // uniform local scale of the ring
    Color color = Color::White();
};

// defaultTimeScale at farDistance or more, slowTimeScale at nearDistance or less.
float SwingTutorialTimeScale(const SwingTutorialSettings& settings, float defaultTimeScale,
                             float distance);
// The ring's scale (by ringFarDistance..nearDistance) and colour (by farDistance..nearDistance).
SwingTutorialRingLook SwingTutorialRing(const SwingTutorialSettings& settings, float distance);
// A shot at `distance` is close enough: strictly below hitDistance.
bool SwingTutorialShotHits(const SwingTutorialSettings& settings, float distance);

}  // namespace duel
