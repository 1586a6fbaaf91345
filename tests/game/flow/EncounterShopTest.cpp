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
    EXPECT_FLOAT_EQ(player->distance(), kShopAt);
    EXPECT_FALSE(player->moving);
    EXPECT_EQ(player->shopLookedAt.Get(), &shop->transform());
    EXPECT_TRUE(Sent("InGameShop"));
    // The enemy had already reached its stop: it does not follow a path now.
    EXPECT_FLOAT_EQ(enemy->distance(), bossWalkInStop);
    EXPECT_EQ(enemy->shopLooks, 0);
    EXPECT_TRUE(gm->preventOpponentNextMovement);

    RunUntil([] { return false; }, 1.0f);
    EXPECT_FLOAT_EQ(player->distance(), kShopAt) << "the player waits at the stall";

    const std::size_t enemyLooks = enemy->looks.size();
    world.Get<EventBus>().Send("LeaveInGameShop");
    EXPECT_EQ(shop->left, 1);
    EXPECT_TRUE(player->moving);
    EXPECT_TRUE(TransitionCameraOn());
    EXPECT_FALSE(enemy->moving) << "the enemy stays where it is during the next walk";
    EXPECT_EQ(enemy->looks.size(), enemyLooks) << "and does not turn on leaving the shop";
    EXPECT_FALSE(gm->preventOpponentNextMovement);

    RunUntil([&] { return !player->moving; }, 4.0f);
    EXPECT_FLOAT_EQ(player->distance(), kSecondEncounterAt);
    EXPECT_FLOAT_EQ(enemy->distance(), bossWalkInStop);
    EXPECT_TRUE(enemy->firing) << "the fight starts on arrival";
}

TEST_F(EncounterShopTest, ShopStopPausesAWalkingEnemyUntilTheWalkResumes) {
    bossWalkInStop = 8.0f;  // still walking in when the player reaches the stall
    WalkToTheShop();
    if (HasFatalFailure()) return;
    EXPECT_EQ(enemy->shopLooks, 1);
    EXPECT_EQ(enemy->shopLookedAt.Get(), nullptr);
    EXPECT_FALSE(gm->preventOpponentNextMovement);
    const float pausedAt = enemy->distance();
    EXPECT_LT(pausedAt, bossWalkInStop);
    RunUntil([] { return false; }, 1.0f);
    EXPECT_FLOAT_EQ(enemy->distance(), pausedAt);

    world.Get<EventBus>().Send("LeaveInGameShop");
    EXPECT_TRUE(enemy->moving);
    EXPECT_EQ(enemy->looks.back(), (WalkingShooter::Look{false, false, true}));
    RunUntil([&] { return !enemy->moving; }, 4.0f);
    EXPECT_FLOAT_EQ(enemy->distance(), bossWalkInStop);
}

TEST_F(EncounterShopTest, WithoutTheSwitchTheWalkPassesTheStall) {
    ABTestManager::InGameShop = false;
    MakeLevel();
    LoadLevel();
    WalkToNextEncounter();
    RunUntil([&] { return !player->moving && player->distance() > 0; }, 6.0f);
    EXPECT_FLOAT_EQ(player->distance(), kSecondEncounterAt);
    EXPECT_EQ(shop->opened, 0);
    EXPECT_FALSE(Sent("InGameShop"));
}

}  // namespace
}  // namespace duel::testing
