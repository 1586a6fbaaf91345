// The needle shot in a real fight: a shot at the head announces no headshot (the same
// shot without the powerup does), and the needle leaves its stinging area, which hurts
// the enemy over its 3 s.

#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class NeedleShot : public PowerupFight {};

TEST_F(NeedleShot, AShotAtTheHeadAnnouncesAHeadshotOnlyWithoutTheNeedle) {
    struct Case {
        const char* powerup;
        int headshots;
    };
    for (const Case& c : {Case{"", 1}, Case{"needleShot", 0}}) {
        SCOPED_TRACE(*c.powerup ? c.powerup : "no powerup");
        Launch(c.powerup);
        if (HasFatalFailure()) return;
        Toughen(*Enemy());
        ShootAtEnemy();
        EXPECT_EQ(Seen("Headshot"), c.headshots);
        Close();
    }
}

TEST_F(NeedleShot, TheNeedleLeavesAnAreaThatStingsTheEnemyForItsDuration) {
    Launch("needleShot");
    ShooterController& enemy = *Enemy();
    Toughen(enemy);
    const Shot shot = ShootAtEnemy();
    ASSERT_TRUE(RunUntil([&] { return !Spawned("NeedleBurn", shot.spawns).empty(); }, 3.0f));
    const PoolEvent area = Spawned("NeedleBurn", shot.spawns)[0];
    EXPECT_FALSE(Spawned("NeedleFragment", shot.spawns).empty()) << "the needle stuck in";
    int drops = 0;
    int health = enemy.CurrentHealth();
    while (Now() < area.time + 3.5) {
        Frame();
        drops += enemy.CurrentHealth() < health ? 1 : 0;
        health = enemy.CurrentHealth();
    }
    EXPECT_EQ(drops, 6) << "every 0.5 s for 3 s";
    EXPECT_FALSE(area.object);
    EXPECT_EQ(Seen("Headshot"), 0);
}

}  // namespace
}  // namespace duel::test
