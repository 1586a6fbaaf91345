// The default fight camera's targets: the player, then the enemies still fighting,
// weighted so that the player stays near the middle of the frame.

#include <gtest/gtest.h>

#include "game/flow/CameraFocusPoint.h"
#include "game/flow/CameraTargets.h"
#include "game/flow/SlowMotionController.h"
#include "platform/camera/TargetGroup.h"
#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

TEST(CameraTargets, ThePlayerCountsFullyAndEachEnemyAShare) {
    World world;
    Transform* player = &world.CreateGameObject("Player")->transform();
    std::vector<Transform*> all;
    for (int i = 0; i < 3; ++i) all.push_back(&world.CreateGameObject("Enemy")->transform());
    struct Case {
        int enemies;
        float enemyWeight;
    };
    for (const Case c : {Case{0, 0.0f}, Case{1, 0.5f}, Case{3, 0.25f}}) {
        SCOPED_TRACE(c.enemies);
        const std::vector<Transform*> enemies(all.begin(), all.begin() + c.enemies);
        const std::vector<TargetGroup::Target> targets = CameraTargetsFor(player, enemies);
        ASSERT_EQ(targets.size(), static_cast<std::size_t>(c.enemies + 1));
        EXPECT_EQ(targets[0].target.Get(), player);
        EXPECT_FLOAT_EQ(targets[0].weight, 1.0f);
        EXPECT_FLOAT_EQ(targets[0].radius, 1.0f);
        for (std::size_t i = 0; i < static_cast<std::size_t>(c.enemies); ++i) {
            EXPECT_EQ(targets[i + 1].target.Get(), enemies[i]);
            EXPECT_FLOAT_EQ(targets[i + 1].weight, c.enemyWeight);
            EXPECT_FLOAT_EQ(targets[i + 1].radius, 1.5f);
        }
    }
}

class CameraTargetsGameTest : public GameManagerTest {};

// Through the level controller's hook: only the enemies active and alive count.
TEST_F(CameraTargetsGameTest, TheLevelControllerFramesTheEnemiesStillFighting) {
    MakeController();
    auto* group = world.CreateGameObject("Group", *world.scenes().GetSceneByName("Main"))
                      ->AddComponent<TargetGroup>();
    gm->SetDefaultVirtualCameraTargetGroup(group);
    gm->gameObject().AddComponent<SlowMotionController>();
    ShooterController* alive = AddExtraEnemy(50);
    AddExtraEnemy(-1);                                 // below 0: out of the fight
    AddExtraEnemy(30)->gameObject().SetActive(false);  // inactive: out of the fight
    group->targets = {{nullptr, 7.0f, 7.0f}};          // rebuilt, not appended to

    gm->DetermineCameraTargets();
    ASSERT_EQ(group->targets.size(), 3u);
    EXPECT_EQ(group->targets[0].target.Get(), &player->transform());
    EXPECT_EQ(group->targets[1].target.Get(), &enemy->transform());
    EXPECT_EQ(group->targets[2].target.Get(), &alive->transform());
    EXPECT_FLOAT_EQ(group->targets[1].weight, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(group->targets[2].weight, 1.0f / 3.0f);
}

// A backdrop's focus point joins the fight camera's group while it is loaded: a
// bonus stage's targets are framed though no enemy stands by them.
TEST_F(CameraTargetsGameTest, AFocusPointOfABackdropIsFramedWhileItIsLive) {
    MakeController();
    gm->gameObject().SetTag("GameManager");
    auto* group = world.CreateGameObject("Group", *world.scenes().GetSceneByName("Main"))
                      ->AddComponent<TargetGroup>();
    gm->SetDefaultVirtualCameraTargetGroup(group);
    group->targets = {{&player->transform(), 1.0f, 1.0f}};
    GameObject* spot =
        world.CreateGameObject("TargetsInView", *world.scenes().GetSceneByName("Main"));
    auto* focus = spot->AddComponent<CameraFocusPoint>();
    focus->radius = 2.0f;
    ASSERT_EQ(group->FindMember(&spot->transform()), 1);
    EXPECT_FLOAT_EQ(group->targets[1].weight, 0.5f);
    EXPECT_FLOAT_EQ(group->targets[1].radius, 1.5f) << "the radius it had when it joined";
    spot->SetActive(false);
    EXPECT_EQ(group->FindMember(&spot->transform()), -1);
    EXPECT_EQ(group->targets.size(), 1u) << "the player stays";
}

}  // namespace
}  // namespace duel::testing
