#pragma once
// StageType: a kind of stage, compared by identity (the regular-enemy, boss-enemy
// and bonus stage assets). LevelStages: the stages of the current level.

#include <vector>

namespace duel {

struct Sprite;

struct StageType {
    const Sprite* stageTypeIcon = nullptr;
    const Sprite* StageTypeIcon() const { return stageTypeIcon; }
};

struct LevelStages {
    std::vector<const StageType*> stages;
};

}  // namespace duel
