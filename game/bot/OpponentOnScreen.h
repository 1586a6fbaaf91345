#pragma once
// OpponentOnScreen: an opponent (or a bonus stage's target) as the bot sees it, in
// screen pixels (origin bottom-left, y up).

#include <optional>

#include <glm/vec2.hpp>

namespace duel::bot {

struct OpponentOnScreen {
    glm::vec2 head{0.0f};
    glm::vec2 chest{0.0f};
    // The lower end of the body that a shot can still strike (the hips); none: the chest.
    std::optional<glm::vec2> hips;
    float bodyRadius = 0.0f;  // pixels that a quarter metre at the chest covers
    bool standing = true;     // the head is up where a standing body carries it
};

}  // namespace duel::bot
