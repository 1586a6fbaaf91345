#pragma once
// SceneRecord: the record behind a scene reference in data.

#include <string>

namespace duel {

struct SceneRecord {
    std::string sceneName;
    int sceneIndex = 0;  // the build index, used to load it
    bool isSceneEnabled = true;
};

}  // namespace duel
