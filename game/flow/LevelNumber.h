#pragma once
// Level numbers moved by one without overflow. A saved level may hold any int (the
// load checks its range, but the flow must not rely on it): the step past the largest
// number stays there, and an index below the smallest stays at the smallest.

#include <cstdint>
#include <limits>

namespace duel {

// The level after `level`.
constexpr int NextLevelNumber(int level) {
    return level == std::numeric_limits<int>::max() ? level : level + 1;
}

// The zero-based index of `level` (level - 1).
constexpr int LevelIndexOf(int level) {
    return level == std::numeric_limits<int>::min() ? level : level - 1;
}

}  // namespace duel
