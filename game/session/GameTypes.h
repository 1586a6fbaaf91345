#pragma once
// The registry of every type the game's data can name: the engine's and the game's.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TypeRegistry.h"

namespace duel {

class AnimationLibrary;

// The animation clips and controllers of `assetsDir`/animations; faults go to `errors`.
std::shared_ptr<AnimationLibrary> LoadAnimations(const std::filesystem::path& assetsDir,
                                                 std::vector<std::string>& errors);
std::shared_ptr<TypeRegistry> MakeGameTypeRegistry(
    std::shared_ptr<const AnimationLibrary> animations);

}  // namespace duel
