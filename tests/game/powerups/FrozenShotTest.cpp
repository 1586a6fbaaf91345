// The frozen shot in a real fight: the ice bullet freezes the enemy it lands on, which
// stands in ice and holds its fire until it thaws, 2 s of game time later.

#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class FrozenShot : public PowerupFight {};

TEST_F(FrozenShot, TheFrozenEnemyHoldsItsFireUntilItThaws) {
    Launch("frozenShot");
    ShooterController& enemy = *Enemy();
    Toughen(enemy);
    std::vector<double> enemyShots;
    Connection fired = enemy.OnShotFired([&] { enemyShots.push_back(Now()); });
    const Shot shot = ShootAtEnemy();
    ASSERT_TRUE(RunUntil([&] { return enemy.IsFrozen(); }, 3.0f)) << "the enemy never froze";
    const double frozenAt = Now();
    EXPECT_EQ(Spawned("Freeze", shot.spawns).size(), 1u);
    EXPECT_EQ(enemy.CurrentUniqueFX().count("IceBody"), 1u) << "the ice is shown on it";
    EXPECT_EQ(enemy.FrozenCounter(), 1);

    ASSERT_TRUE(RunUntil([&] { return !enemy.IsFrozen(); }, 4.0f)) << "the enemy never thawed";
    const double thawedAt = Now();
    EXPECT_NEAR(thawedAt - frozenAt, 2.0, 0.05);
    EXPECT_EQ(enemy.FrozenCounter(), 0);
    for (double t : enemyShots)
        EXPECT_FALSE(t > frozenAt && t < thawedAt) << "the enemy fired while frozen, at " << t;

    // Thawed, it takes up its schedule again (its wait is at most a few seconds).
    const std::size_t before = enemyShots.size();
    EXPECT_TRUE(RunUntil([&] { return enemyShots.size() > before; }, 8.0f))
        << "the thawed enemy never fired again";
}

}  // namespace
}  // namespace duel::test
