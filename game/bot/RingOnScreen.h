#pragma once
// RingOnScreen: the ring of the first level's swing tutorial, in screen pixels:
// where the gun should be brought.

#include <glm/vec2.hpp>

namespace duel::bot {

struct RingOnScreen {
    glm::vec2 centre{0.0f};
    float radius = 0.0f;  // pixels
};

}  // namespace duel::bot
