#pragma once
// PointerMapping: from the OS's mouse coordinates (window points, origin at the
// top-left, y down) to the game's (drawable pixels, origin at the bottom-left,
// y up). With HiDPI scaling the drawable has more pixels than the window has
// points. A point names the centre of the pixels it covers.

#include <glm/vec2.hpp>

namespace duel {

// `window` and `drawable` are sizes; sizes below 1 count as 1.
glm::vec2 WindowPointToPixels(glm::ivec2 point, glm::ivec2 window, glm::ivec2 drawable);

}  // namespace duel
