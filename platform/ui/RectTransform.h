#pragma once
// RectTransform: where a UI element sits and how big it is, relative to its
// parent's rect, in canvas units (the canvas's reference resolution, e.g. a
// 1080 x 1920 portrait phone screen; origin bottom-left, y up).
//
// The element's corners are anchored to fractions of the parent's rect
// (anchorMin, anchorMax; equal anchors pin a point, different ones stretch).
// Its size is the anchored span plus sizeDelta. anchoredPosition moves its pivot
// away from the anchor reference point (the point of the anchored span at the
// pivot's fractions). pivot is the element's own point, in fractions of its size,
// that anchoredPosition places and scaling keeps still.
//
// The Transform's local scale (x and y) scales the element and its children about
// the pivot, so scale tweens work on UI elements; the Transform's position and
// rotation are not used by the UI. A game object in a UI tree without a
// RectTransform passes its parent's rect on unchanged. Layout groups write these
// fields for the children they place.

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace duel {

class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Anchors to the whole parent rect with no margin: the element fills its parent.
    void Stretch();

    // The element's rect in its own space: the pivot at the origin, unscaled.
    UiRect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // The element's rect on its canvas (scales of it and its parents applied).
    UiRect CanvasRect() const;
    // The same in screen pixels (origin bottom-left), for the current screen size.
    UiRect ScreenRect() const;
};

}  // namespace duel
