#pragma once
// PointerEvent: one thing the primary pointer (the touch, or the mouse standing in
// for it) did, at a screen position in pixels with the origin at the bottom-left.

#include <glm/vec2.hpp>

namespace duel {

struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Move;
    glm::vec2 position{0.0f};
};

}  // namespace duel
