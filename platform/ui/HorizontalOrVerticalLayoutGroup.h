#pragma once
// HorizontalOrVerticalLayoutGroup: places the children in one row (horizontal) or
// one column (vertical, top to bottom), `spacing` canvas units apart; the base of
// HorizontalLayoutGroup and VerticalLayoutGroup.
//
// Along the row, each child gets a slot of its preferred size (its
// LayoutElement's preferred size, else its current size). When the slots leave
// free space, it is shared among the children by their flexible sizes (a child
// counts as flexible 1 at least while `childForceExpand...` is set on that axis);
// with no flexible child the block of slots is placed by `childAlignment`
// instead (also when it overflows). A child whose size the group controls
// (`childControlWidth`/`Height`) is sized to its slot; otherwise it keeps its
// size and sits in its slot by `childAlignment`.
//
// Across the row, a controlled child fills the padded area when forced to expand
// or flexible on that axis, and takes its preferred size otherwise; an
// uncontrolled one keeps its size. Either is placed by `childAlignment`.
// `reverseArrangement` places the children in the opposite order.

#include "platform/ui/LayoutGroup.h"

namespace duel {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void ArrangeChildren(glm::vec2 inner, const std::vector<Child>& children) override;

  private:
    bool vertical_;
};

}  // namespace duel
