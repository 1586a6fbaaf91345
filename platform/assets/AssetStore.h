#pragma once
// AssetStore: everything one successful load made, owned by the AssetDatabase.
// Internal to the assets module.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/SceneSpec.h"

namespace duel {

struct AssetStore {
    std::map<std::string, AssetHandle, std::less<>> assets;
    std::map<const void*, std::string> assetIds;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates;
    std::map<std::string, SceneSpec, std::less<>> scenes;
    std::vector<std::string> buildList;
};

}  // namespace duel
