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
#include "game/data/ABTestManager.h"
#include "game/data/EnvironmentData.h"
#include "game/data/SceneRecord.h"
#include "game/flow/GameManager.h"
#include "game/session/GameSession.h"
#include "game/targets/ShootableTargetController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/Scene.h"
#include "platform/events/EventBus.h"
#include "platform/graphics/Renderer.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Rigidbody.h"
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
    Connection listener =
        world.Get<EventBus>().Subscribe([&](const EventMessage& m) { events.push_back(m.name); });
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
    gm->BindTestScene(SharedRef<SceneRecord>(mesa));

    // The level's last stage is its bonus stage (an encounter level's stages end so);
    // its backdrop is loaded with the index already on it, which keeps the list.
    LevelStages stages;
    stages.stages = {gm->RegularEnemyStageType(), gm->BossEnemyStageType(), gm->BonusStageType()};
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
    Transform* enemySpot = gm->CurrentBackdropScene()->GetRoot(0)->transform().Find("EnemySpawn");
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
        const glm::vec3 to =
            target->gameObject().GetComponent<Collider>()->bounds().Center() - muzzle;
        GameObject* go = pool.Spawn(player->Bullet(), muzzle, IdentityRotation());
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

// Every shipped bonus backdrop, loaded by the level controller in the main scene as the
// stage after a won fight (the enemy away), and played: "PlayGame" sent.
class EveryBonusStage : public ::testing::Test {
  protected:
    void SetUp() override {
        ABTestManager::ResetSwitches();
        session = GameSession::Open({ShippedAssets(), {}, 1, ""}, report);
        ASSERT_TRUE(session) << report.Summary(ShippedAssets().string());
        world().scenes().LoadSceneAsync(0, LoadSceneMode::Single);
        Run(2.0f);
        gm = world().FindObjectOfType<GameManager>();
        ASSERT_NE(gm, nullptr);
        session->assets().vars().Find<int>("CurrentLevel")->SetValue(3);
        LevelStages stages;
        stages.stages = {gm->RegularEnemyStageType(), gm->BonusStageType()};
        gm->SetCurrentLevelStages(stages);
        world().FindWithTag("Opponent")->GetComponent<ShooterController>()->SetCurrentHealth(0);
        for (const EnvironmentData* e : session->assets().GetAll<EnvironmentData>()) {
            if (!e->bonusBackdropScene.Value().sceneName.empty())
                backdrops.push_back(e->bonusBackdropScene.Value());
        }
        ASSERT_GE(backdrops.size(), 3u);
    }
    void TearDown() override { ABTestManager::ResetSwitches(); }

    World& world() { return session->world(); }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) world().Step(kFrame);
    }
    void Play(const SceneRecord& backdrop) {
        gm->BindTestScene(SharedRef<SceneRecord>(backdrop));
        session->assets().vars().Find<int>("CurrentStage")->SetValue(1);
        world().Get<EventBus>().Send("LoadGame");
        Run(1.0f);
        ASSERT_TRUE(gm->IsBonusStage());
        world().Get<EventBus>().Send("PlayGame");
        Run(3.0f);  // the camera's damping settles
    }
    // One shot of the player's bullet from its gun at `target`, along the duel plane.
    void Shoot(ShootableTargetController& target) {
        ShooterController* player =
            world().FindWithTag("Player")->GetComponent<ShooterController>();
        Transform* enemySpot =
            gm->CurrentBackdropScene()->GetRoot(0)->transform().Find("EnemySpawn");
        ASSERT_NE(enemySpot, nullptr);
        const glm::vec3 muzzle = player->transform().position() + glm::vec3(0.4f, 1.45f, -0.2f);
        const glm::vec3 normal = glm::cross(enemySpot->position() - muzzle, glm::vec3(0, 1, 0));
        const glm::vec3 to =
            target.gameObject().GetComponent<Collider>()->bounds().Center() - muzzle;
        GameObject* go =
            world().Get<ObjectPool>().Spawn(player->Bullet(), muzzle, IdentityRotation());
        ASSERT_NE(go, nullptr);
        auto* bullet = go->GetComponent<BulletController>();
        bullet->velocity = 30.0f * glm::normalize(ProjectOnPlane(to, normal));
        bullet->Init();
        bullet->SetShooter(player);
        Run(0.5f);
    }
    // The stage's targets: what a shot should break, not the scenery.
    std::vector<ShootableTargetController*> Targets() {
        std::vector<ShootableTargetController*> out;
        for (ShootableTargetController* t :
             world().FindObjectsOfType<ShootableTargetController>()) {
            if (t->isActiveAndEnabled() && !t->interactiveObject) out.push_back(t);
        }
        return out;
    }

    LoadReport report;
    std::unique_ptr<GameSession> session;
    GameManager* gm = nullptr;
    std::vector<SceneRecord> backdrops;
};

// Once the fight camera has settled on the stage, each target is drawn whole on the
// screen, from its left edge to its right and top to bottom (a player cannot shoot what
// it does not see); and so is each one still standing after the player's shot has set
// off what explodes (the deck's blast threw a crate beyond the screen's edge).
TEST_F(EveryBonusStage, ShowsEveryTargetWholeInTheFightCamerasView) {
    auto expectInView = [&](const std::vector<ShootableTargetController*>& targets) {
        Camera* camera = Camera::main(world());
        ASSERT_NE(camera, nullptr);
        const glm::vec2 size = world().Get<Screen>().size();
        for (ShootableTargetController* t : targets) {
            if (t->CurrentHealth() <= 0 || t->hidden) continue;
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
    };
    int blasts = 0;
    for (const SceneRecord& backdrop : backdrops) {
        SCOPED_TRACE(backdrop.sceneName);
        Play(backdrop);
        const std::vector<ShootableTargetController*> targets = Targets();
        EXPECT_FALSE(targets.empty());
        expectInView(targets);
        for (ShootableTargetController* t : targets) {
            if (t->gameObject().tag() != "Explosive") continue;
            ++blasts;
            Shoot(*t);
        }
        Run(3.0f);  // what the blast threw comes to rest
        SCOPED_TRACE("after the blasts");
        expectInView(Targets());
    }
    EXPECT_GE(blasts, 1);
}

// The player's shots fly in the duel plane. A target knocked across it (as a blast or a
// tumbling neighbour does) stays in it, also with the enemy away, so that the shots still
// meet it: a crate pushed off the deck's plane stood out of every shot's reach.
TEST_F(EveryBonusStage, KeepsItsTargetsInTheDuelPlane) {
    for (const SceneRecord& backdrop : backdrops) {
        SCOPED_TRACE(backdrop.sceneName);
        Play(backdrop);
        const glm::vec3 player = world().FindWithTag("Player")->transform().position();
        Transform* enemySpot =
            gm->CurrentBackdropScene()->GetRoot(0)->transform().Find("EnemySpawn");
        ASSERT_NE(enemySpot, nullptr);
        const glm::vec3 across =
            glm::normalize(glm::cross(enemySpot->position() - player, glm::vec3(0, 1, 0)));
        for (ShootableTargetController* t : Targets()) {
            SCOPED_TRACE(t->gameObject().name());
            Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
            ASSERT_NE(body, nullptr);
            const float offPlane = glm::dot(t->transform().position() - player, across);
            body->SetVelocity(body->velocity() + 2.0f * across);
            body->SetAngularVelocity(glm::vec3(3.0f, 3.0f, 0.0f));
            Run(0.5f);
            EXPECT_NEAR(glm::dot(t->transform().position() - player, across), offPlane, 0.05f);
        }
    }
}

}  // namespace
}  // namespace duel::test
