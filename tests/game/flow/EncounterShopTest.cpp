// The in-game shop stop on the walk: the player stops and faces the stall, the enemy
// either pauses its own walk or, when it is not walking, stays put through the next
// stretch; leaving the shop resumes the walk.

#include "tests/game/flow/EncounterFixture.h"

namespace duel::testing {
namespace {

class EncounterShopTest : public EncounterTest {
  protected:
    EncounterShopTest() {
        ABTestManager::InGameShop = true;
        withShop = true;
    }
    // Walks from the first encounter until the player stands at the stall.
    void WalkToTheShop() {
        MakeLevel();
        LoadLevel();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_NE(shop, nullptr);
        WalkToNextEncounter();
        RunUntil([&] { return shop->opened > 0; }, 4.0f);
        ASSERT_EQ(shop->opened, 1);
    }
};

TEST_F(EncounterShopTest, ShopStopLeavesAStandingEnemyInPlace) {
    WalkToTheShop();
    if (HasFatalFailure()) return;
    EXPECT_FLOAT_EQ(Distance(player), kShopAt);
    EXPECT_FALSE(player->Moving());
    RunUntil([] { return false; }, 0.55f);  // the turn to the stall
    EXPECT_TRUE(Faces(player, shop->transform().position()));
    EXPECT_TRUE(Sent("InGameShop"));
    // The enemy had already reached its stop: it does not follow a path now.
    EXPECT_FLOAT_EQ(Distance(enemy), bossWalkInStop);
    EXPECT_TRUE(Faces(enemy, player->transform().position())) << "it still faces the player";
    EXPECT_TRUE(gm->PreventOpponentNextMovement());

    RunUntil([] { return false; }, 1.0f);
    EXPECT_FLOAT_EQ(Distance(player), kShopAt) << "the player waits at the stall";

    const glm::quat enemyFacing = enemy->transform().rotation();
    world.Get<EventBus>().Send("LeaveInGameShop");
    EXPECT_EQ(shop->left, 1);
    EXPECT_TRUE(player->Moving());
    EXPECT_TRUE(TransitionCameraOn());
    EXPECT_FALSE(enemy->Moving()) << "the enemy stays where it is during the next walk";
    RunUntil([] { return false; }, 0.55f);
    EXPECT_EQ(enemy->transform().rotation(), enemyFacing)
        << "and does not turn on leaving the shop";
    EXPECT_FALSE(gm->PreventOpponentNextMovement());

    RunUntil([&] { return !player->Moving(); }, 4.0f);
    EXPECT_FLOAT_EQ(Distance(player), kSecondEncounterAt);
    EXPECT_FLOAT_EQ(Distance(enemy), bossWalkInStop);
    FinishTurns();
    EXPECT_TRUE(enemy->Active()) << "the fight starts on arrival";
}

TEST_F(EncounterShopTest, ShopStopPausesAWalkingEnemyUntilTheWalkResumes) {
    bossWalkInStop = 8.0f;  // still walking in when the player reaches the stall
    WalkToTheShop();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(enemy->Moving()) << "it stops where it is";
    EXPECT_FALSE(enemy->Follower()->follow);
    EXPECT_FALSE(gm->PreventOpponentNextMovement());
    const float pausedAt = Distance(enemy);
    EXPECT_LT(pausedAt, bossWalkInStop);
    RunUntil([] { return false; }, 1.0f);
    EXPECT_FLOAT_EQ(Distance(enemy), pausedAt);

    world.Get<EventBus>().Send("LeaveInGameShop");
    EXPECT_TRUE(enemy->Moving());
    EXPECT_TRUE(enemy->Follower()->follow) << "it follows its path again";
    RunUntil([&] { return !enemy->Moving(); }, 4.0f);
    EXPECT_FLOAT_EQ(Distance(enemy), bossWalkInStop);
}

TEST_F(EncounterShopTest, WithoutTheSwitchTheWalkPassesTheStall) {
    ABTestManager::InGameShop = false;
    MakeLevel();
    LoadLevel();
    WalkToNextEncounter();
    RunUntil([&] { return !player->Moving() && Distance(player) > 0; }, 6.0f);
    EXPECT_FLOAT_EQ(Distance(player), kSecondEncounterAt);
    EXPECT_EQ(shop->opened, 0);
    EXPECT_FALSE(Sent("InGameShop"));
}

}  // namespace
}  // namespace duel::testing
