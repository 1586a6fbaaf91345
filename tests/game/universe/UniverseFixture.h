#pragma once
// A World with the decoration types and two small templates (UniverseData):
// "decoration/rock" (one box) and "decoration/tree" (trunk and crown), and helpers
// to place a decoration field and run frames of 1/60 s.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/universe/Universe.h"
#include "game/universe/UniverseTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/core/World.h"

namespace duel::test {

constexpr float kFrame = 1.0f / 60.0f;

inline std::filesystem::path UniverseDataDir() {
    return std::filesystem::path(__FILE__).parent_path() / "UniverseData";
}

class UniverseFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto types = std::make_shared<TypeRegistry>();
        RegisterEngineTypes(*types);
        RegisterUniverseTypes(*types);
        const LoadReport report = db().Load(AssetLoadOptions{UniverseDataDir(), types});
        ASSERT_TRUE(report.ok()) << report.Summary(UniverseDataDir().string());
        rock = db().FindTemplate("decoration/rock");
        tree = db().FindTemplate("decoration/tree");
        ASSERT_TRUE(rock && tree);
    }

    AssetDatabase& db() { return world.Get<AssetDatabase>(); }

    // A field on a new object, configured by `setUp` before its first frame (which
    // the next Step runs).
    template <class F>
    Universe& Place(const glm::vec3& at, F setUp, Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject("Field", parent);
        go->transform().SetPosition(at);
        auto* u = go->AddComponent<Universe>();
        setUp(*u);
        return *u;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    // Every decoration the field holds, cell by cell.
    static std::vector<GameObject*> Decorations(const Universe& u) {
        std::vector<GameObject*> out;
        const glm::ivec3 n = u.gridCells();
        for (int x = 0; x < n.x; ++x)
            for (int y = 0; y < n.y; ++y)
                for (int z = 0; z < n.z; ++z)
                    if (GameObject* go = u.ObjectAt(x, y, z)) out.push_back(go);
        return out;
    }

    World world;
    TemplateRef rock;
    TemplateRef tree;
};

}  // namespace duel::test
