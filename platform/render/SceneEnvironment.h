#pragma once
// SceneEnvironment: what surrounds the draw list: the light, the sky and the
// ground. A plain record with the default look; the game fills it from its
// environment data.

#include <glm/vec3.hpp>

#include "platform/math/Color.h"

namespace duel {

struct SceneEnvironment {
    // The direction the sun's light travels (towards the ground), any length but
    // zero: surfaces facing against it are lit.
    glm::vec3 lightDirection{0.45f, -0.8f, 0.4f};

    // A vertical gradient behind everything, by the direction looked in: `skyTop`
    // straight up, `skyHorizon` at and below the horizon.
    bool drawSky = true;
    Color skyTop{0.36f, 0.62f, 0.93f, 1.0f};
    Color skyHorizon{0.86f, 0.93f, 0.98f, 1.0f};
    // The background where there is no sky.
    Color clearColor{0.1f, 0.1f, 0.12f, 1.0f};

    // A flat ground on the plane y = groundHeight, `groundExtent` metres each way
    // from the origin, in squares of `tileSize` metres alternating two colours,
    // fading into the horizon colour from `fogStart` to `fogEnd` metres from the eye.
    bool drawGround = true;
    float groundHeight = 0.0f;
    float groundExtent = 150.0f;
    float tileSize = 2.0f;
    Color groundColor{0.55f, 0.72f, 0.45f, 1.0f};
    Color groundAltColor{0.5f, 0.67f, 0.41f, 1.0f};
    float fogStart = 30.0f;
    float fogEnd = 120.0f;
};

}  // namespace duel
