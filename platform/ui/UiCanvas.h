#pragma once
// UiCanvas: the root of a UI tree drawn over the screen.
//
// Its tree is laid out in canvas units against `referenceResolution` (a portrait
// phone screen by default). On a screen of another size the canvas scales by one
// factor (screen pixels per canvas unit) that follows the width, the height, or a
// blend of both (`matchWidthOrHeight`: 0 width, 1 height, blended on a log scale
// so that a screen twice as wide and half as tall keeps the factor at 1 when 0.5).
// The canvas then covers the screen: its size is the screen's size over the factor.
// A RectTransform on the canvas's own object is ignored: the screen places it.
//
// Canvases draw in `sortingOrder` (higher on top; equal orders in scene and
// hierarchy order); within a canvas, parents draw before their children and
// children in sibling order. A UiCanvas inside another canvas's tree draws with
// that tree, but lays its own subtree out over the whole screen again.

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace duel {

class UiCanvas : public Component {
  public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit, for the UiService's screen size. A reference
    // resolution that is not positive reads as a factor of 1.
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    glm::vec2 size() const;
};

}  // namespace duel
