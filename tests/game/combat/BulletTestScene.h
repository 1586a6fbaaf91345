#pragma once
// A small world for the projectile tests: templates written to a temporary assets
// root, loaded with the physics and projectile types (plus whatever a test adds), and
// frames of 1/60 s with the 0.02 s fixed step.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "game/combat/CombatTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/RegisterPhysicsTypes.h"
#include "tests/support/TempDir.h"

namespace duel::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class BulletTestScene : public ::testing::Test {
  protected:
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Loads what Write put down; `extra` registers the test's own types.
    void Load(const std::function<void(TypeRegistry&)>& extra = {}) {
        auto types = std::make_shared<TypeRegistry>();
        RegisterPhysicsTypes(*types);
        RegisterCombatProjectileTypes(*types);
        if (extra) extra(*types);
        const LoadReport report = world.Get<AssetDatabase>().Load({dir.path(), types});
        ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    }

    TemplateRef Template(const std::string& id) {
        TemplateRef t = world.Get<AssetDatabase>().FindTemplate(id);
        EXPECT_TRUE(t) << "no template " << id;
        return t;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }

    TempDir dir;
    World world;
    ObjectPool& pool = world.Get<ObjectPool>();
    PhysicsService& physics = world.Get<PhysicsService>();
};

}  // namespace duel::test
