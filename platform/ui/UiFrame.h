#pragma once
// UiFrame (internal to the UI module): how one node of a UI tree maps to its
// canvas. A point p of the node's own space (pivot at the origin) lies at
// origin + scale * p on the canvas; `local` is the node's rect in its own space.
//
// The walk from a canvas down its tree makes each child's frame from its
// parent's; FrameOf builds one for any node by walking up instead. A UiCanvas is
// always the root of a frame (a nested canvas covers the screen again).

#include <glm/vec2.hpp>

#include "platform/ui/UiRect.h"

namespace duel {

class GameObject;
class UiCanvas;

struct UiFrame {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    UiRect local;

    UiRect CanvasRect() const;
};

// The frame of a canvas of `size` canvas units.
UiFrame RootFrame(glm::vec2 size);
// The frame of `child` under a parent whose frame is `parent` (the parent's frame
// itself when the child has no enabled RectTransform).
UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
// The frame of `node`, from the nearest UiCanvas at or above it (or, with none, a
// canvas of the default reference size at the top of its tree).
UiFrame FrameOf(const GameObject& node);
// The nearest enabled UiCanvas at or above `node`, or null.
UiCanvas* CanvasOf(const GameObject& node);
// The outermost enabled UiCanvas at or above `node` (the root of its drawn tree), or null.
UiCanvas* RootCanvasOf(const GameObject& node);

}  // namespace duel
