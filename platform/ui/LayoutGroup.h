#pragma once
// LayoutGroup: places the children of its object (the horizontal, vertical and
// grid groups derive from it).
//
// The children placed are the direct children active in the hierarchy with an
// enabled RectTransform and no enabled LayoutElement that ignores layout, in
// sibling order. The group writes each one's RectTransform: anchors and pivot
// reference at the group's top-left corner (anchorMin = anchorMax = (0, 1)), and
// anchoredPosition and sizeDelta so the child's rect fills its slot; the child's
// own scale is not taken into account. Padding insets the area the children are
// placed in; `childAlignment` places the children's block inside it when they do
// not fill it.
//
// The UiService applies every live group, parents before children, whenever it
// lays out (each query does); Apply() lays one group out at once.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UiAlignment.h"

namespace duel {

class RectTransform;

class LayoutGroup : public Component {
  public:
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    UiAlignment childAlignment = UiAlignment::UpperLeft;

    // Places the children in this group's current rect.
    void Apply();
    // Places the children in a rect of `size` canvas units (the group's own).
    void Arrange(glm::vec2 size);

  protected:
    // A child to place, with its size as the group sees it now.
    struct Child {
        RectTransform* rect;
        glm::vec2 size;
    };
    // Places `children` in the padded area of `inner` canvas units; offsets in
    // Place are from the group's top-left corner, x right and y down.
    virtual void ArrangeChildren(glm::vec2 inner, const std::vector<Child>& children) = 0;
    void Place(RectTransform& child, glm::vec2 offsetFromTopLeft, glm::vec2 size) const;
    glm::vec2 paddingStart() const { return {paddingLeft, paddingTop}; }
};

}  // namespace duel
