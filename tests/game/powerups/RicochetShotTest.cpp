// The ricochet shot's walls in a real fight: on while the powerup is set on the player,
// off once it is taken away, on again when it is given back.

#include "game/session/TesterPowerup.h"
#include "platform/assets/AssetDatabase.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class RicochetShot : public PowerupFight {};

TEST_F(RicochetShot, TheWallsStandExactlyWhileThePowerupIsSet) {
    Launch("ricochetShot");
    ShooterController& player = *Player();
    GameObject* walls = player.RicochetBoxes();
    ASSERT_NE(walls, nullptr);
    EXPECT_TRUE(walls->activeSelf()) << "set at the main scene's load, kept through the stage";
    const PowerupAsset* ricochet = player.CurrentPowerup();
    ASSERT_EQ(ricochet, FindPowerup(world().Get<AssetDatabase>(), "ricochetShot"));

    player.SetCurrentPowerup(nullptr);
    EXPECT_FALSE(walls->activeSelf());
    player.SetCurrentPowerup(FindPowerup(world().Get<AssetDatabase>(), "fireShot"));
    EXPECT_FALSE(walls->activeSelf()) << "another powerup puts up no walls";
    player.SetCurrentPowerup(ricochet);
    EXPECT_TRUE(walls->activeSelf());
    // Assigned again: Unset takes them down and OnSet puts them up.
    player.SetCurrentPowerup(ricochet);
    EXPECT_TRUE(walls->activeSelf());
    EXPECT_TRUE(Enemy()->RicochetBoxes() && !Enemy()->RicochetBoxes()->activeSelf())
        << "the enemy's walls stay down";
}

}  // namespace
}  // namespace duel::test
