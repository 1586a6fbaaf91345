// A bonus stage played by the game's own level controller in the main scene: on the
// stage after the fight, the bonus backdrop loads without the enemy, its targets are in
// the fight camera's view, and once the player's shots bring its targets down the stage
// ends as a bonus stage ends: the final victory screen at once, "LevelCompleted" 3 s
// later, the coins in the reward.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/flow/ABTestManager.h"
#include "game/flow/EnvironmentData.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneRecord.h"
#include "game/session/GameSession.h"
#include "game/targets/ShootableTargetController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Renderer.h"
#include "platform/events/EventBus.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/Collider.h"
#include "tests/game/targets/TargetTestScene.h"

namespace duel::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(BonusStageInTheGame, TheLevelControllerEndsTheStageWhenItsTargetsAreDown) {
    ABTestManager::ResetSwitches();
    LoadReport report;
    auto session = GameSession::Open({ShippedAssets(), {}, 1, ""}, report);
    ASSERT_TRUE(session) << report.Summary(ShippedAssets().string());
    World& world = session->world();
    SharedVarRegistry& vars = session->assets().vars();
    std::vector<std::string> events;
    Connection listener = world.Get<EventBus>().Subscribe([&](const EventMessage& m) { events.push_back(m.name); });
    auto run = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) world.Step(kFrame);
    };
    auto count = [&](const char* name) { return std::count(events.begin(), events.end(), name); };

    // The main scene, and the first level its launch loads, settled.
    world.scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    run(2.0f);
    GameManager* gm = world.FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    vars.Find<int>("CurrentLevel")->SetValue(3);  // past the dummy levels
    const SceneRecord mesa{"backdrops/frontier/mesa", 4, true};
    ASSERT_EQ(session->assets().buildList()[4], mesa.sceneName);
    gm->testScene = SharedRef<SceneRecord>(mesa);

    // The level's last stage is its bonus stage (an encounter level's stages end so);
    // its backdrop is loaded with the index already on it, which keeps the list.
    LevelStages stages;
    stages.stages = {gm->regularEnemyStageType, gm->bossEnemyStageType, gm->bonusStageType};
    gm->SetCurrentLevelStages(stages);
    vars.Find<int>("CurrentStage")->SetValue(2);
    // As the won boss fight before it leaves the enemy: defeated (the bonus stage does
    // not bring it back, and the player leads a stage whose enemies are all down).
    ShooterController* enemy = world.FindWithTag("Opponent")->GetComponent<ShooterController>();
    enemy->SetCurrentHealth(0);
    events.clear();
    world.Get<EventBus>().Send("LoadGame");
    run(1.0f);
    ASSERT_TRUE(gm->IsBonusStage());
    ASSERT_EQ(count("GameLoaded"), 1);
    ShooterController* player = world.FindWithTag("Player")->GetComponent<ShooterController>();
    EXPECT_EQ(world.FindWithTag("Opponent"), nullptr);  // the enemy is away

    EXPECT_EQ(enemy->CurrentHealth(), 0);
    events.clear();
    world.Get<EventBus>().Send("PlayGame");
    run(0.5f);
    vars.Find<float>("EndOfLevelRewardAmount")->SetValue(0.0f);

    // The player's shots, one per target, each along the duel plane from its gun.
    Transform* enemySpot = gm->currentBackdropScene->GetRoot(0)->transform().Find("EnemySpawn");
    ASSERT_NE(enemySpot, nullptr);
    const glm::vec3 muzzle = player->transform().position() + glm::vec3(0.4f, 1.45f, -0.2f);
    ObjectPool& pool = world.Get<ObjectPool>();
    for (int shot = 0; shot < 10 && count("ShooterDefeated") == 0; ++shot) {
        ShootableTargetController* target = nullptr;
        for (ShootableTargetController* t : world.FindObjectsOfType<ShootableTargetController>()) {
            if (t->CurrentHealth() > 0) target = t;
        }
        ASSERT_NE(target, nullptr);
        const glm::vec3 normal = glm::cross(enemySpot->position() - muzzle, glm::vec3(0, 1, 0));
        const glm::vec3 to = target->gameObject().GetComponent<Collider>()->bounds().Center() - muzzle;
        GameObject* go = pool.Spawn(player->bullet, muzzle, IdentityRotation());
        auto* bullet = go->GetComponent<BulletController>();
        bullet->velocity = 30.0f * glm::normalize(ProjectOnPlane(to, normal));
        bullet->Init();
        bullet->SetShooter(player);
        run(0.5f);
    }
    ASSERT_EQ(count("ShooterDefeated"), 1);
    EXPECT_EQ(count("FinalVictoryScreen"), 1);
    EXPECT_EQ(count("LevelCompleted"), 0);
    run(3.2f);
    EXPECT_EQ(count("LevelCompleted"), 1);
    EXPECT_EQ(count("LevelFailed"), 0);
    EXPECT_GT(vars.Find<float>("EndOfLevelRewardAmount")->Value(), 0.0f);
    ABTestManager::ResetSwitches();
}

// Every shipped bonus backdrop, loaded by the level controller as the stage after a won
// fight: once the fight camera has settled on the stage, each target is drawn whole on
// the screen, from its left edge to its right and top to bottom (a player cannot shoot
// what it does not see).
TEST(BonusStageInTheGame, EveryTargetIsInTheFightCamerasView) {
    ABTestManager::ResetSwitches();
    LoadReport report;
    auto session = GameSession::Open({ShippedAssets(), {}, 1, ""}, report);
    ASSERT_TRUE(session) << report.Summary(ShippedAssets().string());
    World& world = session->world();
    auto run = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) world.Step(kFrame);
    };
    world.scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    run(2.0f);
    GameManager* gm = world.FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    session->assets().vars().Find<int>("CurrentLevel")->SetValue(3);
    LevelStages stages;
    stages.stages = {gm->regularEnemyStageType, gm->bonusStageType};
    gm->SetCurrentLevelStages(stages);
    world.FindWithTag("Opponent")->GetComponent<ShooterController>()->SetCurrentHealth(0);

    int scenes = 0;
    for (const EnvironmentData* e : session->assets().GetAll<EnvironmentData>()) {
        const SceneRecord bonus = e->bonusBackdropScene.Value();
        if (bonus.sceneName.empty()) continue;
        SCOPED_TRACE(bonus.sceneName);
        ++scenes;
        gm->testScene = SharedRef<SceneRecord>(bonus);
        session->assets().vars().Find<int>("CurrentStage")->SetValue(1);
        world.Get<EventBus>().Send("LoadGame");
        run(1.0f);
        ASSERT_TRUE(gm->IsBonusStage());
        world.Get<EventBus>().Send("PlayGame");
        run(3.0f);  // the camera's damping settles

        Camera* camera = Camera::main(world);
        ASSERT_NE(camera, nullptr);
        const glm::vec2 size = world.Get<Screen>().size();
        int targets = 0;
        for (ShootableTargetController* t : world.FindObjectsOfType<ShootableTargetController>()) {
            if (!t->isActiveAndEnabled() || t->interactiveObject) continue;
            ++targets;
            SCOPED_TRACE(t->gameObject().name());
            Bounds drawn{};
            bool any = false;
            for (Renderer* r : t->gameObject().GetComponentsInChildren<Renderer>()) {
                if (!r->isActiveAndEnabled()) continue;
                if (any) {
                    drawn.Encapsulate(r->bounds());
                } else {
                    drawn = r->bounds();
                    any = true;
                }
            }
            ASSERT_TRUE(any) << "a target is drawn";
            for (const glm::vec3& corner : {drawn.min(), drawn.max()}) {
                const glm::vec3 p = camera->WorldToScreenPoint(corner);
                EXPECT_GT(p.z, 0.0f);
                EXPECT_GE(p.x, 0.0f) << "off the left edge";
                EXPECT_LE(p.x, size.x) << "off the right edge";
                EXPECT_GE(p.y, 0.0f) << "below the bottom edge";
                EXPECT_LE(p.y, size.y) << "above the top edge";
            }
        }
        EXPECT_GE(targets, 1);
    }
    EXPECT_GE(scenes, 3);
    ABTestManager::ResetSwitches();
}

}  // namespace
}  // namespace duel::test
