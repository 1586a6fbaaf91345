// The shooter's life: the first frame, reset, activation, health and its integer view,
// the dance, freezing, one-of-a-kind effects and the powerup's assignment.

#include <gtest/gtest.h>

#include "tests/game/combat/ShooterTestScene.h"

namespace duel::test {
namespace {

class ShooterLifecycle : public ShooterTestScene {};

TEST_F(ShooterLifecycle, TheFirstFrameStartsInactiveWithTheTagsSaying) {
    Open();
    Arm();
    EXPECT_TRUE(player->isPlayer);
    EXPECT_FALSE(enemy->isPlayer);
    EXPECT_FALSE(player->Active());
    EXPECT_TRUE(player->CanKill);
    EXPECT_TRUE(player->HasWeapon());
    EXPECT_TRUE(player->trajectoryLine);
    EXPECT_EQ(player->CurrentHealth(), 100);
    EXPECT_TRUE(player->PuppetRig()->isAlive());
}

}  // namespace
}  // namespace duel::test
