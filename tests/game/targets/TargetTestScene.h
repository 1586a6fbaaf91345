#pragma once
// A small world for the target tests: a bullet, an impact, a coin, debris and a few
// targets written as templates into a temporary assets root, loaded with the engine's,
// the combat and the target types, and run in real physics (frames of 1/60 s, fixed step
// 0.02 s). Coins touch nothing here, so that only their toss moves them. TestDamager is a damaging
// object that is not a bullet, for hits given directly.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/BulletController.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/IDamaging.h"
#include "game/combat/ShooterController.h"
#include "game/data/DataTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/reactive/ReactiveTypes.h"
#include "game/targets/ShootableTargetController.h"
#include "game/targets/TargetTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/math/Rotation.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"
#include "tests/game/combat/TestDamager.h"
#include "tests/support/EventCounter.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TempDir.h"

namespace duel::test {

class TargetTestScene : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(dir / "data/physics");
        fs::copy(test::ShippedAssets() / "data/physics", dir / "data/physics",
                 fs::copy_options::recursive);
        Write("vars/test.json", R"([
            {"name": "Reward", "kind": "float", "value": 0},
            {"name": "Enemy", "kind": "CharacterData", "value": {"characterName": "nobody"}},
            {"name": "GroupHealth", "kind": "float", "value": 100}])");
        Write("templates/bullet.json", R"({
            "name": "Bullet", "layer": "Ignore Raycast",
            "components": [
              {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "contactResponse": false},
              {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.05, "height": 0.3, "direction": 2},
              {"type": "BulletController", "rb": "@", "bulletImpact": "template:impact"}]})");
        Write("templates/impact.json", R"({"name": "Impact"})");
        Write("templates/breakEffect.json", R"({"name": "BreakEffect"})");
        Write("templates/coin.json", R"({
            "name": "Coin", "layer": "Ignore Raycast",
            "components": [
              {"type": "Rigidbody", "mass": 0.5, "detectCollisions": false},
              {"type": "BoxCollider", "size": [0.2, 0.05, 0.2]},
              {"type": "CurrencyDropItem", "rigidBody": "@", "boxCollider": "@", "cashValue": 5, "reward": "var:Reward"}]})");
        Write("templates/debris.json", R"({
            "name": "Debris",
            "components": [{"type": "DestroyedChunksController", "chunks": ["@A", "@B"]}],
            "children": [
              {"name": "A", "position": [-0.2, 0, 0], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}]},
              {"name": "B", "position": [0.2, 0, 0], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}]}]})");
        // A floating target: no gravity, so that it stays where a test puts it.
        Write("templates/target.json", R"({
            "name": "Target",
            "components": [
              {"type": "Rigidbody", "useGravity": false, "mass": 2},
              {"type": "BoxCollider", "size": [0.6, 0.6, 0.6]},
              {"type": "MeshRenderer"},
              {"type": "ShootableTargetController", "impact": "template:impact", "dropItem": "template:coin",
               "forcePerHit": 1, "meshRenderer": "@"}]})");
        WriteMore();
        auto types = std::make_shared<TypeRegistry>();
        RegisterEngineTypes(*types);
        RegisterReactiveTypes(*types);
        RegisterEconomyTypes(*types);
        RegisterDataTypes(*types);
        RegisterCombatProjectileTypes(*types);
        RegisterTargetTypes(*types);
        AssetDatabase& assets = world.Get<AssetDatabase>();
        const LoadReport report = assets.Load({dir.path(), types});
        ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
        physics.LoadLayers(assets);
        // Coins and bullets come and go; the tests count them.
        spawnCount = pool.spawned.Connect([this](GameObject& go) { ++spawned[go.name()]; });
    }

    // Test files of a fixture of its own (before the assets are loaded).
    virtual void WriteMore() {}

    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    TemplateRef Template(const std::string& id) {
        TemplateRef t = world.Get<AssetDatabase>().FindTemplate(id);
        EXPECT_TRUE(t) << "no template " << id;
        return t;
    }

    // An instance of `id` at `at`; its Start runs with the next frame, so fields set
    // right after this call are the ones it starts with.
    GameObject* Place(const std::string& id, const glm::vec3& at) {
        return world.Get<AssetDatabase>().Instantiate(Template(id), at, IdentityRotation());
    }
    ShootableTargetController* PlaceTarget(const glm::vec3& at) {
        return Place("target", at)->GetComponent<ShootableTargetController>();
    }

    // A shooter that only stands there (its object off before it wakes): bullets and
    // targets read its health and object.
    ShooterController* StandInShooter(const char* name, const glm::vec3& at) {
        World::ConstructionScope construction(world);
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(at);
        auto* s = go->AddComponent<ShooterController>();
        go->SetActive(false);
        return s;
    }

    TestDamager* Hitter(ShooterController* by, const glm::vec3& velocity = glm::vec3(0.0f)) {
        GameObject* go = world.CreateGameObject("Hitter");
        auto* body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetDetectCollisions(false);  // it only hands hits over
        body->SetVelocity(velocity);
        auto* h = go->AddComponent<TestDamager>();
        h->shooter = by;
        return h;
    }

    // As a shot does: spawned, the velocity set, Init(), then shooter and opponents.
    BulletController* Fire(const glm::vec3& at, const glm::vec3& velocity, ShooterController* by) {
        GameObject* go = pool.Spawn(Template("bullet"), at, IdentityRotation());
        auto* bullet = go->GetComponent<BulletController>();
        bullet->velocity = velocity;
        bullet->Init();
        bullet->SetShooter(by);
        return bullet;
    }

    // Frames until `done` holds (true) or `frames` have run (false).
    template <class F>
    bool RunUntil(F done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    int Spawned(const std::string& name) const {
        auto it = spawned.find(name);
        return it == spawned.end() ? 0 : it->second;
    }
    float Reward() { return world.Get<AssetDatabase>().vars().Find<float>("Reward")->Value(); }

    TempDir dir;
    World world;
    ObjectPool& pool = world.Get<ObjectPool>();
    PhysicsService& physics = world.Get<PhysicsService>();
    std::map<std::string, int> spawned;
    Connection spawnCount;
};

}  // namespace duel::test
