// The ricochet shot's walls in a real fight: on while the powerup is set on the player,
// off once it is taken away, on again when it is given back.

#include <glm/geometric.hpp>
#include "game/combat/RicochetBulletController.h"
#include "game/session/TesterPowerup.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/math/Vector.h"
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

TEST_F(RicochetShot, ABulletSentUpBouncesOffTheCeilingOnlyWhileTheWallsStand) {
    struct Case {
        bool walls;
        bool bounces;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.walls ? "walls up" : "walls down");
        Launch("ricochetShot");
        if (HasFatalFailure()) return;
        Toughen(*Enemy());
        Player()->RicochetBoxes()->SetActive(c.walls);
        const Shot shot = ShootAtEnemy();
        const auto made = Spawned("RicochetBullet", shot.spawns);
        ASSERT_EQ(made.size(), 1u);
        auto* bullet = made[0].object->GetComponent<RicochetBulletController>();
        ASSERT_NE(bullet, nullptr);
        // Steeply up along the line of fire, under the ceiling 4.5 m up.
        const glm::vec3 along = glm::normalize(bullet->velocity * glm::vec3(1.0f, 0.0f, 1.0f));
        bullet->SetVelocity(glm::length(bullet->velocity) *
                            glm::normalize(along + 2.0f * kWorldUp));
        // The ceiling is 0.2 s away at this speed.
        const bool bounced = RunUntil([&] { return bullet->ricochetDone > 0; }, 0.6f);
        EXPECT_EQ(bounced, c.bounces);
        if (bounced) {
            EXPECT_LT(bullet->velocity.y, 0.0f) << "turned down";
            EXPECT_GT(bullet->transform().position().y, 3.5f) << "by the ceiling";
        }
        Close();
    }
}

}  // namespace
}  // namespace duel::test
