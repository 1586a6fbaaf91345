/*
 * Derives the column and row counts from the number of children and the constraint, then finds
 * each child's cell from its index alone. The block of cells is aligned as a whole in offsets from
 * the top left, and the start corner only mirrors cell indexes inside it.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace duel {

namespace {
// How many cells of `cell` with `gap` between them fit in `space`; at least one.
int Fit(float space, float cell, float gap) {
    const float step = cell + gap;
    if (step <= 0.0f) return 1;
    // The last cell needs no gap after it, so one gap is added to the space: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((space + gap) / step)));
}

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::ArrangeChildren(glm::vec2 inner, const std::vector<Child>& children) {
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    // At least 1, since the count becomes a divisor below.
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    int rows = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            rows = CeilDiv(n, columns);
            break;
        case Constraint::FixedRowCount:
            rows = fixed;
            columns = CeilDiv(n, rows);
            break;
        case Constraint::Flexible:
            if (startAxis == Axis::Horizontal) {
                // Capped at n so that a short row is aligned by the cells it uses; a fixed column
                // count keeps its empty columns in the block.
                columns = std::min(n, Fit(inner.x, cellSize.x, spacing.x));
                rows = CeilDiv(n, columns);
            } else {
                rows = std::min(n, Fit(inner.y, cellSize.y, spacing.y));
                columns = CeilDiv(n, rows);
            }
            break;
    }

    const glm::vec2 block{
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    const glm::vec2 start{(inner.x - block.x) * AlignmentX(childAlignment),
                          (inner.y - block.y) * AlignmentFromTop(childAlignment)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int y = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors across the full column count, so a partly filled last row starts at the right
        // edge: with 5 children in 3 columns, index 3 moves from x 0 to x 2.
        if (fromRight) x = columns - 1 - x;
        if (fromBottom) y = rows - 1 - y;
        const glm::vec2 offset =
            start + glm::vec2(static_cast<float>(x) * (cellSize.x + spacing.x),
                              static_cast<float>(y) * (cellSize.y + spacing.y));
        Place(*children[static_cast<std::size_t>(i)].rect, paddingStart() + offset, cellSize);
    }
}

}  // namespace duel
