#pragma once
// EnvironmentData: a family of backdrop scenes. RegularBackdrops: one of its scenes
// for regular and boss stages with the level from which it may be used.

#include <string>
#include <vector>

#include "game/data/SceneRecord.h"
#include "platform/shared/SharedRef.h"

namespace duel {

struct RegularBackdrops {
    int levelBarrier = 0;
    SharedRef<SceneRecord> backdropScene;

    // A value pair: equal when both fields are (the scene compared by its record).
    bool operator==(const RegularBackdrops& other) const {
        const SceneRecord a = backdropScene.Value();
        const SceneRecord b = other.backdropScene.Value();
        return levelBarrier == other.levelBarrier && a.sceneName == b.sceneName &&
               a.sceneIndex == b.sceneIndex && a.isSceneEnabled == b.isSceneEnabled;
    }
};

struct EnvironmentData {
    std::string environmentName;  // for the designer
    std::vector<RegularBackdrops> regularBackdrops;
    SharedRef<SceneRecord> bonusBackdropScene;
    int bonusStageCountdownDuration = 45;  // seconds
};

}  // namespace duel
