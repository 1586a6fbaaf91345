#pragma once
// SceneSpec: one parsed scene file ("scenes/backdrops/city.json", id
// "backdrops/city"): its root objects.

#include <string>
#include <vector>

#include "platform/assets/NodeSpec.h"

namespace duel {

struct SceneSpec {
    std::string id;
    std::string file;
    std::vector<NodeSpec> roots;
};

}  // namespace duel
