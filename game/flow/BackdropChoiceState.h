#pragma once
// What the backdrop choice remembers between levels: the level controller's
// environmentIndex, backdropIndex, visitedBackdropIndexes and bonusStageBackdropIndex.

#include <vector>

namespace duel {

struct BackdropChoiceState {
    // Index of the current environment in the environment list in use (stored).
    int environmentIndex = 0;
    // Index of the last regular backdrop within its environment.
    int backdropIndex = 0;
    // Regular backdrops of the current environment already used, in the order used
    // (an index may appear more than once).
    std::vector<int> visitedBackdropIndexes;
    // Next entry of the shared bonus-stage backdrop list (stored while the
    // NextEnvAfterVisitingAllBackdrops switch is on).
    int bonusStageBackdropIndex = 0;
};

}  // namespace duel
