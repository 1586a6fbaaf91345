/*
 * Computes where UI nodes lie on their canvas by composing frames from the root down. FrameOf
 * climbs to the nearest enabled canvas, then applies ChildFrame at each level as the recursion
 * returns. Nothing is cached, so each call reads the current anchors, scales and screen size.
 */
#include "platform/ui/UiFrame.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"

namespace duel {

namespace {
// The size a canvas has when a tree has none (matches UiCanvas's default).
constexpr glm::vec2 kDefaultCanvasSize{1080.0f, 1920.0f};

const RectTransform* EnabledRect(const GameObject& go) {
    const RectTransform* rt = go.GetComponent<RectTransform>();
    return rt && rt->enabled() ? rt : nullptr;
}
}  // namespace

UiRect UiFrame::CanvasRect() const {
    const glm::vec2 a = origin + scale * local.min;
    const glm::vec2 b = origin + scale * local.max;
    // A negative scale mirrors the rect; keep min below max.
    return {glm::min(a, b), glm::max(a, b)};
}

UiFrame RootFrame(glm::vec2 size) {
    return UiFrame{{0.0f, 0.0f}, {1.0f, 1.0f}, UiRect{{0.0f, 0.0f}, size}};
}

// With the default RectTransform under a 1080 x 1920 root, both anchors fall at (540, 960) and the
// size is 100 x 100. The pivot lands at (540, 960), local runs from -50 to 50, and the canvas rect
// is (490, 910) to (590, 1010).
UiFrame ChildFrame(const UiFrame& parent, const GameObject& child) {
    const RectTransform* rt = EnabledRect(child);
    if (!rt) return parent;
    const glm::vec2 parentSize = parent.local.size();
    const glm::vec2 anchorLow = parent.local.min + parentSize * rt->anchorMin;
    const glm::vec2 anchorHigh = parent.local.min + parentSize * rt->anchorMax;
    const glm::vec2 size = (anchorHigh - anchorLow) + rt->sizeDelta;
    // anchoredPosition is measured from the anchored span's point at the pivot's fractions.
    const glm::vec2 pivotInParent =
        anchorLow + (anchorHigh - anchorLow) * rt->pivot + rt->anchoredPosition;
    const glm::vec3& s = child.transform().localScale();
    UiFrame frame;
    // The pivot's place uses the parent's scale only; the child's own scale enters in the next
    // line, so scaling the child leaves its pivot where it was.
    frame.origin = parent.origin + parent.scale * pivotInParent;
    frame.scale = parent.scale * glm::vec2(s.x, s.y);
    frame.local.min = -rt->pivot * size;
    frame.local.max = frame.local.min + size;
    return frame;
}

UiFrame FrameOf(const GameObject& node) {
    // Tested before climbing, so a nested canvas starts a fresh frame and ignores both its
    // ancestors and its own RectTransform.
    if (const UiCanvas* canvas = node.GetComponent<UiCanvas>(); canvas && canvas->enabled()) {
        return RootFrame(canvas->size());
    }
    const Transform* parent = node.transform().parent();
    const UiFrame above = parent ? FrameOf(parent->gameObject()) : RootFrame(kDefaultCanvasSize);
    return ChildFrame(above, node);
}

UiCanvas* CanvasOf(const GameObject& node) {
    for (const Transform* t = &node.transform(); t; t = t->parent()) {
        UiCanvas* c = t->gameObject().GetComponent<UiCanvas>();
        if (c && c->enabled()) return c;
    }
    return nullptr;
}

UiCanvas* RootCanvasOf(const GameObject& node) {
    UiCanvas* root = nullptr;
    for (const Transform* t = &node.transform(); t; t = t->parent()) {
        UiCanvas* c = t->gameObject().GetComponent<UiCanvas>();
        // Later matches overwrite earlier ones on the way up, which leaves the outermost enabled
        // canvas.
        if (c && c->enabled()) root = c;
    }
    return root;
}

}  // namespace duel
