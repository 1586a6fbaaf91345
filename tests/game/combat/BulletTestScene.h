#pragma once
// A small world for the projectile tests: templates written to a temporary assets
// root (or copied from the shipped ones), loaded with the engine's and the projectile
// types (plus whatever a test adds), and frames of 1/60 s with the 0.02 s fixed step.

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "game/combat/CombatTypes.h"
#include "game/combat/ShooterController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/PhysicsService.h"
#include "tests/support/ShippedProject.h"
#include "tests/support/TempDir.h"

namespace duel::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// a and b within `eps` on every axis.
inline ::testing::AssertionResult VecNear(const glm::vec3& a, const glm::vec3& b, float eps) {
    const glm::vec3 d = glm::abs(a - b);
    if (d.x <= eps && d.y <= eps && d.z <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") is not within " << eps << " of ("
           << b.x << ", " << b.y << ", " << b.z << ")";
}

class BulletTestScene : public ::testing::Test {
  protected:
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Loads what Write put down (with the shipped layer names, unless a test wrote its own
    // project file); `extra` registers the test's own types.
    void Load(const std::function<void(TypeRegistry&)>& extra = {}) {
        if (!std::filesystem::exists(dir / "project.json"))
            WriteProjectWithShippedLayers(dir.path());
        auto types = std::make_shared<TypeRegistry>();
        RegisterEngineTypes(*types);
        RegisterCombatProjectileTypes(*types);
        if (extra) extra(*types);
        const LoadReport report = world.Get<AssetDatabase>().Load({dir.path(), types});
        ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    }

    // Copies a folder of the shipped assets (relative to the assets root) into the test's root.
    void CopyShipped(const std::string& relative) {
        const char* root = std::getenv("DUEL_ASSETS");
        ASSERT_NE(root, nullptr) << "DUEL_ASSETS names the shipped assets";
        std::filesystem::create_directories(dir / relative);
        std::filesystem::copy(std::filesystem::path(root) / relative, dir / relative,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    TemplateRef Template(const std::string& id) {
        TemplateRef t = world.Get<AssetDatabase>().FindTemplate(id);
        EXPECT_TRUE(t) << "no template " << id;
        return t;
    }

    // A shooter that only stands there: its object is switched off before it wakes, so
    // none of its own code runs; bullets read its place and health.
    ShooterController* StandInShooter(const char* name, const glm::vec3& at) {
        World::ConstructionScope construction(world);
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(at);
        auto* shooter = go->AddComponent<ShooterController>();
        go->SetActive(false);
        return shooter;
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
