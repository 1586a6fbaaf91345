#pragma once
// SwingTutorialSettings: how the swing tutorial of the first level reacts to the
// distance between the player's gun and the target ring, as the game tunes it.
// Distances are in world units between the aim target and the weapon prop.

#include "platform/math/Color.h"

namespace duel {

struct SwingTutorialSettings {
    // At or beyond farDistance time runs at the level controller's default speed;
    // at or within nearDistance it crawls at slowTimeScale; linear in between.
    float farDistance = 1.0f;
    float nearDistance = 0.2f;
    float slowTimeScale = 0.01f;
    // A shot fired with the gun closer than this to the target ends the tutorial.
    float hitDistance = 0.5f;
    // The ring shrinks from ringFarScale (at ringFarDistance or beyond) to
    // ringNearScale (at nearDistance or within), uniformly.
    float ringFarDistance = 2.0f;
    float ringFarScale = 1.5f;
    float ringNearScale = 0.75f;
    // The ring's colour, from far (farDistance) to near (nearDistance).
    Color ringFarColor = Color::White();
    Color ringNearColor = Color::Yellow();
};

}  // namespace duel
