#pragma once
// UiAlignment: where content sits inside a box (text in its rect, children in a
// layout group): one of nine positions, upper/middle/lower by left/center/right.

namespace duel {

enum class UiAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The horizontal share of the free space put before the content: 0 left, 0.5
// center, 1 right.
constexpr float AlignmentX(UiAlignment a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// The vertical share of the free space put above the content: 0 upper, 0.5
// middle, 1 lower.
constexpr float AlignmentFromTop(UiAlignment a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace duel
