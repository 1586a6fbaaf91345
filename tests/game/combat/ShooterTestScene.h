#pragma once
// The shooter tests' world: the shipped duel scene and what it needs (bodies, props,
// weapons, headwear, characters, bullets, effects, animations, the shared values the
// coin account names), copied into a temporary assets root so that unrelated data does
// not get in the way, loaded with the engine's
// and the game's types, and run in real physics at 60 frames a second (fixed step
// 0.02 s). Input is scripted: every frame starts with Input::BeginFrame.
//
// Arm() dresses and arms both shooters as the level controller does before a fight
// (SetSkin, SetHeadwear, SetWeapon, ResetShooter) and leaves them inactive.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/BulletController.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/PowerupTypes.h"
#include "game/combat/ShooterController.h"
#include "game/combat/ShooterTypes.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/data/ABTestManager.h"
#include "game/data/CharacterData.h"
#include "game/data/DataTypes.h"
#include "game/data/HeadwearAsset.h"
#include "game/data/WeaponAsset.h"
#include "game/economy/EconomyTypes.h"
#include "game/reactive/ReactiveTypes.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/camera/Camera.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/pool/ObjectPool.h"
#include "platform/puppet/Puppet.h"
#include "platform/rigidbody/PhysicsService.h"
#include "tests/support/EventCounter.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/ShippedProject.h"
#include "tests/support/TempDir.h"

namespace duel::test {

class ShooterTestScene : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override { ABTestManager::ResetSwitches(); }
    void TearDown() override { ABTestManager::ResetSwitches(); }

    // Copies the shipped assets the duel needs, adds `extraFiles` (path, text), loads
    // them with `extraTypes` registered too, and opens the duel scene.
    void Open(const std::function<void(TypeRegistry&)>& extraTypes = {},
              const std::vector<std::pair<std::string, std::string>>& extraFiles = {}) {
        namespace fs = std::filesystem;
        for (const char* folder :
             {"animations", "templates/bodies", "templates/props", "templates/bullets",
              "templates/effects", "templates/shooters", "templates/weapons", "templates/headwear",
              "data/meshes", "data/physics", "data/weapons", "data/headwear", "data/characters",
              "data/voices", "data/economy", "data/sprites", "vars"}) {
            if (!fs::exists(test::ShippedAssets() / folder))
                continue;  // e.g. the weapons' icons, when there are none
            fs::create_directories(root_ / folder);
            fs::copy(test::ShippedAssets() / folder, root_ / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        // The bosses name their powerups, which only the powerups module can load; the
        // duel dresses no boss.
        for (const auto& entry : fs::directory_iterator(root_ / "data/characters")) {
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
            in.close();
            if (text.find("\"powerup\"") != std::string::npos) fs::remove(entry.path());
        }
        fs::create_directories(root_ / "scenes");
        fs::copy_file(test::ShippedAssets() / "scenes/duel.json", root_ / "scenes/duel.json");
        test::WriteProjectWithShippedLayers(root_.path(), {"duel"});
        for (const auto& [path, text] : extraFiles) Write(path, text);

        animations = std::make_shared<AnimationLibrary>();
        std::vector<std::string> errors;
        animations->LoadFolder(root_ / "animations", errors);
        for (const std::string& e : errors) ADD_FAILURE() << e;
        auto types = std::make_shared<TypeRegistry>();
        RegisterEngineTypes(*types, animations);
        RegisterReactiveTypes(*types);  // the characters' bounties are rewards in coins
        RegisterEconomyTypes(*types);
        RegisterDataTypes(*types);
        RegisterCombatProjectileTypes(*types);
        RegisterPowerupTypes(*types);
        RegisterShooterTypes(*types);
        if (extraTypes) extraTypes(*types);
        AssetDatabase& assets = world.Get<AssetDatabase>();
        const LoadReport report = assets.Load({root_.path(), types});
        ASSERT_TRUE(report.ok()) << report.Summary(root_.path().string());
        physics.LoadLayers(assets);
        world.Get<Input>().SetSource(input);

        world.scenes().LoadSceneAsync("duel", LoadSceneMode::Single);
        Frames(1);
        player = Shooter("Player");
        enemy = Shooter("Enemy");
        ASSERT_TRUE(player && enemy);
    }

    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    ShooterController* Shooter(const char* name) {
        GameObject* go = world.Find(name);
        return go ? go->GetComponent<ShooterController>() : nullptr;
    }
    template <class T>
    const T* Asset(const char* id) {
        const T* a = world.Get<AssetDatabase>().Get<T>(id);
        EXPECT_NE(a, nullptr) << id;
        return a;
    }
    const WeaponAsset* Revolver() { return Asset<WeaponAsset>("weapons/revolver"); }

    // Dresses, arms and resets both shooters at their spawn points, inactive.
    void Arm() {
        DressAndArm(*player, "characters/gunslinger", "PlayerSpawn");
        DressAndArm(*enemy, "characters/bandit", "EnemySpawn");
        Frames(2);
    }
    void DressAndArm(ShooterController& s, const char* character, const char* spawn) {
        const CharacterData* c = Asset<CharacterData>(character);
        s.SetSkin(c);
        s.SetHeadwear(c->headwear, true);
        s.SetWeapon(Revolver());
        s.ResetShooter(&world.Find(spawn)->transform());
    }
    // Both shooters fighting: the player without an opening shot, the enemy on its schedule.
    void Fight(bool playerOpens = false) {
        player->SetActive(true, playerOpens);
        enemy->SetActive(true, true);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Get<Input>().BeginFrame();
            world.Step(kFrame);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Runs frames until `done` holds (true) or `seconds` have passed (false).
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame); i < n; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // The screen point of a world point on the main camera.
    glm::vec2 ScreenPoint(const glm::vec3& p) {
        Camera* camera = Camera::main(world);
        EXPECT_NE(camera, nullptr);
        return camera ? glm::vec2(camera->WorldToScreenPoint(p)) : glm::vec2(0.0f);
    }

    // Bullets of `shooter` in flight now.
    int BulletsInFlight(const ShooterController* shooter) {
        int n = 0;
        for (BulletController* b : world.FindObjectsOfType<BulletController>()) {
            if (b->Shooter() == shooter) ++n;
        }
        return n;
    }

    TempDir root_;
    std::shared_ptr<AnimationLibrary> animations;
    World world;
    PhysicsService& physics = world.Get<PhysicsService>();
    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
    ShooterController* player = nullptr;
    ShooterController* enemy = nullptr;
};

}  // namespace duel::test
