#pragma once
// GridLayoutGroup: places its children in a grid of equal cells.
//
// Every child is sized `cellSize`, cells `spacing` apart. The number of columns
// comes from `constraint`: a fixed column count, a fixed row count (columns
// enough for every child), or Flexible: as many cells as fit across the padded
// width (along `startAxis` Horizontal) or down its height (Vertical), at least
// one. Children fill the grid in sibling order along `startAxis` from
// `startCorner`; the whole block of cells is placed in the padded area by
// `childAlignment`.

#include <glm/vec2.hpp>

#include "platform/ui/LayoutGroup.h"

namespace duel {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

  protected:
    void ArrangeChildren(glm::vec2 inner, const std::vector<Child>& children) override;
};

}  // namespace duel
