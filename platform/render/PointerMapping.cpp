/*
 * Converts a mouse point to drawable pixels by scaling its centre and flipping y.
 */
#include "platform/render/PointerMapping.h"

#include <glm/common.hpp>

namespace duel {

glm::vec2 WindowPointToPixels(glm::ivec2 point, glm::ivec2 window, glm::ivec2 drawable) {
    const glm::vec2 w(glm::max(window, glm::ivec2(1)));
    const glm::vec2 d(glm::max(drawable, glm::ivec2(1)));
    const glm::vec2 scale = d / w;
    // In an 800-wide window on a 1600-wide drawable, point 0 gives x = 1.
    const glm::vec2 centre = (glm::vec2(point) + 0.5f) * scale;
    return {centre.x, d.y - centre.y};
}

}  // namespace duel
