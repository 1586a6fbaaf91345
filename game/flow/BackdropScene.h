#pragma once
// Whether a scene record names a backdrop scene at all. A record left out of the data
// (an environment without a bonus backdrop, which the rules allow) is the default one:
// no name and build index 0, which is the main scene, never a backdrop; loading it
// would start the whole game again beside itself.

#include "game/data/SceneRecord.h"

namespace duel {

inline bool NamesBackdropScene(const SceneRecord& record) {
    return !record.sceneName.empty() || record.sceneIndex > 0;
}

}  // namespace duel
