#pragma once
// LevelRules: the game's level numbers that are special, and its cycle lengths.

#include <vector>

namespace duel {

struct LevelRules {
    std::vector<int> unlosableLevels;
    std::vector<int> dummyLevels;
    int levelsBetweenBossBattles = 3;
    int multipleEnemyLevelBarrier = 10;
};

}  // namespace duel
