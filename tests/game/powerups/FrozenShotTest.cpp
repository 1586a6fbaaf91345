// The frozen shot in a real fight: the ice bullet freezes the enemy it lands on, which
// stands in ice and holds its fire until it thaws, 2 s of game time later.

#include "game/combat/DespawnMe.h"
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

TEST_F(FrozenShot, ASecondIceBulletNeitherRefreshesNorProlongsTheFreeze) {
    Launch("frozenShot");
    ShooterController& enemy = *Enemy();
    Toughen(enemy);
    ShootAtEnemy();
    ASSERT_TRUE(RunUntil([&] { return enemy.IsFrozen(); }, 3.0f));
    const double frozenAt = Now();
    ASSERT_EQ(enemy.CurrentUniqueFX().count("IceBody"), 1u);
    despawnMe* ice = enemy.CurrentUniqueFX().at("IceBody").Get();
    ASSERT_NE(ice, nullptr);
    const Shot second = ShootAtEnemy();
    ASSERT_TRUE(enemy.IsFrozen()) << "the second shot came too late to test anything";
    ASSERT_TRUE(RunUntil([&] { return !Spawned("Freeze", second.spawns).empty(); }, 1.0f));
    const PoolEvent freeze = Spawned("Freeze", second.spawns)[0];
    Frame();
    EXPECT_FALSE(freeze.object) << "a freeze that finds its target frozen ends at once";
    EXPECT_EQ(enemy.FrozenCounter(), 1);
    EXPECT_NEAR(ice->timer, Now() - frozenAt, 0.05) << "the ice effect's clock was not restarted";
    ASSERT_TRUE(RunUntil([&] { return !enemy.IsFrozen(); }, 4.0f));
    EXPECT_NEAR(Now() - frozenAt, 2.0, 0.05) << "thawed when the first freeze ends";
}

TEST_F(FrozenShot, AFreezeCutShortLetsItsTargetGo) {
    // As when the backdrop scene it was spawned into unloads under it.
    Launch("frozenShot");
    ShooterController& enemy = *Enemy();
    Toughen(enemy);
    const Shot shot = ShootAtEnemy();
    ASSERT_TRUE(RunUntil([&] { return enemy.IsFrozen(); }, 3.0f));
    world().Destroy(Spawned("Freeze", shot.spawns).at(0).object.Get());
    Frame();
    EXPECT_FALSE(enemy.IsFrozen());
    EXPECT_EQ(enemy.FrozenCounter(), 0);
}

}  // namespace
}  // namespace duel::test
