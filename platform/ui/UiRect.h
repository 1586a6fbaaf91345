#pragma once
// UiRect: an axis-aligned rectangle of the UI given by its min and max corners, in
// the units of the space it is given in (canvas units or screen pixels). UI spaces
// have their origin at the bottom-left and y going up, as screen positions do; a
// front end that draws from the top-left flips y itself.

#include <glm/vec2.hpp>

namespace duel {

struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool HasArea() const { return max.x > min.x && max.y > min.y; }
    // The min edges belong to the rect, the max edges do not, so two rects that
    // touch never both hold a point.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }

    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace duel
