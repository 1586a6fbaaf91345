// The shipped bonus backdrops, loaded as the game loads them: shot at from the player's
// spot, each one's target (or group of targets) goes down to one "ShooterDefeated", and
// the coins it drops pay into the end-of-level reward.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <string>

#include "game/combat/BulletController.h"
#include "game/data/CharacterData.h"
#include "game/data/EnvironmentData.h"
#include "game/session/GameSession.h"
#include "game/targets/CurrencyDropItem.h"
#include "game/targets/MultiShootableTargetController.h"
#include "game/targets/ShootableTargetController.h"
#include "platform/core/Scene.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/Collider.h"
#include "tests/game/targets/TargetTestScene.h"

namespace duel::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Where the player's gun is when it aims: above and just in front of its spot, the gun
// hand a little off the duel plane.
const glm::vec3 kMuzzleFromSpawn{0.4f, 1.45f, -0.2f};
constexpr float kBulletSpeed = 30.0f;
constexpr int kMaxShots = 30;

class BonusBackdrops : public ::testing::Test {
  protected:
    void SetUp() override {
        session = GameSession::Open({ShippedAssets(), {}, 1, ""}, report);
        ASSERT_TRUE(session) << report.Summary(ShippedAssets().string());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->world().Step(kFrame);
    }

    // The nearest target still standing (none once all are down).
    ShootableTargetController* NextTarget(const glm::vec3& from) {
        ShootableTargetController* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (ShootableTargetController* t :
             session->world().FindObjectsOfType<ShootableTargetController>()) {
            const Collider* c = t->gameObject().GetComponent<Collider>();
            if (t->CurrentHealth() <= 0 || t->hidden || !c || !c->enabled()) continue;
            const float d = glm::length(t->transform().position() - from);
            if (d < bestDistance) {
                bestDistance = d;
                best = t;
            }
        }
        return best;
    }

    // One shot from `muzzle` at the middle of `target`'s collider, flown to its end. As
    // the player's shots do, it stays in the duel plane: the upright plane through the
    // gun and the enemy's spot (the enemy is away in a bonus stage, its spot is not).
    void ShootAt(const glm::vec3& muzzle, const glm::vec3& enemySpot,
                 ShootableTargetController& target) {
        World& world = session->world();
        const glm::vec3 normal = glm::cross(enemySpot - muzzle, glm::vec3(0, 1, 0));
        const glm::vec3 toTarget =
            target.gameObject().GetComponent<Collider>()->bounds().Center() - muzzle;
        const glm::vec3 aim = glm::normalize(ProjectOnPlane(toTarget, normal));
        ObjectPool& pool = world.Get<ObjectPool>();
        GameObject* go = pool.Spawn(session->assets().FindTemplate("bullets/bullet"), muzzle,
                                    IdentityRotation());
        ASSERT_NE(go, nullptr);
        auto* bullet = go->GetComponent<BulletController>();
        bullet->velocity = kBulletSpeed * aim;
        bullet->Init();
        for (int i = 0; i < 60 && pool.IsSpawned(go) && go->activeInHierarchy(); ++i) Frames(1);
        Frames(6);  // what the shot set off (debris, a blast) settles
    }

    float RewardAmount() {
        return session->assets().vars().Find<float>("EndOfLevelRewardAmount")->Value();
    }

    LoadReport report;
    std::unique_ptr<GameSession> session;
};

TEST_F(BonusBackdrops, EachIsShotDownFromThePlayersSpotToOneDefeat) {
    World& world = session->world();
    int scenes = 0;
    for (const EnvironmentData* e : session->assets().GetAll<EnvironmentData>()) {
        const SceneRecord bonus = e->bonusBackdropScene.Value();
        if (bonus.sceneName.empty()) continue;
        SCOPED_TRACE(bonus.sceneName);
        ++scenes;
        session->assets().vars().Find<float>("EndOfLevelRewardAmount")->SetValue(0.0f);
        world.scenes().LoadSceneAsync(bonus.sceneIndex, LoadSceneMode::Additive);
        Frames(3);
        Scene* scene = world.scenes().GetSceneByBuildIndex(bonus.sceneIndex);
        ASSERT_NE(scene, nullptr);
        Transform* spawn = scene->GetRoot(0)->transform().Find("PlayerSpawn");
        Transform* enemySpawn = scene->GetRoot(0)->transform().Find("EnemySpawn");
        ASSERT_TRUE(spawn && enemySpawn);
        // The stage shows its target's name as the enemy's.
        EXPECT_FALSE(session->assets()
                         .vars()
                         .Find<CharacterData>("CurrentEnemy")
                         ->Value()
                         .characterName.empty());

        EventCounter defeated(world, "ShooterDefeated");
        const glm::vec3 muzzle = spawn->position() + kMuzzleFromSpawn;
        int shots = 0;
        while (defeated.count() == 0 && shots < kMaxShots) {
            ShootableTargetController* target = NextTarget(muzzle);
            ASSERT_NE(target, nullptr) << "every target is down but no defeat was announced";
            ShootAt(muzzle, enemySpawn->position(), *target);
            ++shots;
        }
        EXPECT_EQ(defeated.count(), 1) << shots << " shots";
        EXPECT_GE(shots, 2);
        // Nothing more is announced while the stage winds down and the coins fly in.
        for (int i = 0; i < 180; ++i) Frames(1);
        EXPECT_EQ(defeated.count(), 1);
        EXPECT_GT(RewardAmount(), 0.0f);
        EXPECT_EQ(static_cast<int>(RewardAmount()) % 5, 0);

        world.scenes().UnloadSceneAsync(*scene);
        Frames(2);
        EXPECT_EQ(defeated.count(), 1);
    }
    EXPECT_GE(scenes, 3);
}

TEST_F(BonusBackdrops, AStageLeftUnfinishedEndsWithoutADefeat) {
    // The countdown ran out with the targets standing: the backdrop goes, and its targets
    // leaving with it (out of their safe zone too) are not a defeat.
    World& world = session->world();
    for (const EnvironmentData* e : session->assets().GetAll<EnvironmentData>()) {
        const SceneRecord bonus = e->bonusBackdropScene.Value();
        if (bonus.sceneName.empty()) continue;
        SCOPED_TRACE(bonus.sceneName);
        world.scenes().LoadSceneAsync(bonus.sceneIndex, LoadSceneMode::Additive);
        Frames(3);
        Scene* scene = world.scenes().GetSceneByBuildIndex(bonus.sceneIndex);
        ASSERT_NE(scene, nullptr);
        Transform& root = scene->GetRoot(0)->transform();
        const glm::vec3 muzzle = root.Find("PlayerSpawn")->position() + kMuzzleFromSpawn;
        EventCounter defeated(world, "ShooterDefeated");
        ShootableTargetController* target = NextTarget(muzzle);
        ASSERT_NE(target, nullptr);
        ShootAt(muzzle, root.Find("EnemySpawn")->position(), *target);
        Frames(30);
        world.scenes().UnloadSceneAsync(*scene);
        Frames(3);
        EXPECT_EQ(defeated.count(), 0);
    }
}

}  // namespace
}  // namespace duel::test
