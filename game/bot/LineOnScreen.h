#pragma once
// LineOnScreen: the player's trajectory line as drawn, in screen pixels.

#include <glm/vec2.hpp>

namespace duel::bot {

struct LineOnScreen {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    // The line runs its full length (no obstacle cut it short): the shot flies on past its end.
    bool open = false;
};

}  // namespace duel::bot
