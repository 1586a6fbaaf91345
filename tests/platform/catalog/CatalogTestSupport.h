#pragma once
// Helpers of the catalog tests: the fixture root, the animation library it ships,
// registries with the engine's types (and two small test types), loading.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/audio/HapticPattern.h"
#include "platform/catalog/AnimationCodecs.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"

namespace duel::test {

inline std::filesystem::path FixtureRoot() {
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

// A game-side record holding engine enums and a clip.
struct Feel {
    Ease ease = Ease::Linear;
    HapticPattern haptic = HapticPattern::LightImpact;
    AnimationClipPtr dance;
};

// Records the objects its wired Reached calls are handed.
class TriggerProbe : public Component {
  public:
    std::vector<std::string> reached;
    void Reached(GameObject* object) { reached.push_back(object ? object->name() : "null"); }
};

// The fixture's animations; fails the test when they do not load.
inline std::shared_ptr<const AnimationLibrary> FixtureAnimations() {
    auto library = std::make_shared<AnimationLibrary>();
    std::vector<std::string> errors;
    EXPECT_TRUE(library->LoadFolder(FixtureRoot() / "animations", errors))
        << ::testing::PrintToString(errors);
    return library;
}

// The engine's types (with `animations`, which may be null) and the test types.
inline std::shared_ptr<TypeRegistry> MakeRegistry(
    std::shared_ptr<const AnimationLibrary> animations) {
    auto registry = std::make_shared<TypeRegistry>();
    RegisterEngineTypes(*registry, std::move(animations));
    registry->Record<Feel>("Feel")
        .Field("ease", &Feel::ease)
        .Field("haptic", &Feel::haptic)
        .Field("dance", &Feel::dance);
    registry->Component<TriggerProbe>("TriggerProbe").Method("Reached", &TriggerProbe::Reached);
    return registry;
}

inline void WriteFile(const std::filesystem::path& root, const std::string& rel,
                      const std::string& text) {
    const std::filesystem::path p = root / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

}  // namespace duel::test
