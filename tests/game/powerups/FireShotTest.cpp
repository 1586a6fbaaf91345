// The fire shot in a real fight: its bullet ends on the enemy and leaves a burn that
// sets the enemy's body alight and hurts it at every tick of the burn, then goes.

#include <cmath>

#include "game/powerups/FireBurnController.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class FireShot : public PowerupFight {};

TEST_F(FireShot, TheBurnHurtsTheEnemyAtEachTickForItsDuration) {
    Launch("fireShot");
    ShooterController& enemy = *Enemy();
    Toughen(enemy);
    const Shot shot = ShootAtEnemy();
    ASSERT_EQ(Spawned("FireBullet", shot.spawns).size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !Spawned("FireBurn", shot.spawns).empty(); }, 3.0f))
        << "the fire bullet left no burn";
    const PoolEvent burn = Spawned("FireBurn", shot.spawns)[0];
    auto* controller = burn.object->GetComponent<FireBurnController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->burning);
    EXPECT_FALSE(controller->BurningOpponentRigidbodies().empty())
        << "the burn holds the enemy's parts in its radius";
    EXPECT_EQ(controller->Opponents().at(0).Get(), &enemy);
    // Flames on every body in reach, once, as the burn starts.
    const auto flames = Spawned("FireFlames", shot.spawns);
    EXPECT_GE(flames.size(), controller->BurningOpponentRigidbodies().size());
    for (const PoolEvent& flame : flames) EXPECT_DOUBLE_EQ(flame.time, burn.time);

    // Each drop of the enemy's health from here on is a tick of the burn.
    std::vector<double> drops;
    int health = enemy.CurrentHealth();
    const double start = burn.time;
    while (Now() < start + 3.0) {
        Frame();
        if (enemy.CurrentHealth() < health) drops.push_back(Now() - start);
        health = enemy.CurrentHealth();
    }
    ASSERT_EQ(drops.size(), 4u) << "ticks at 0.5, 1, 1.5 and 2 s";
    for (std::size_t i = 0; i < drops.size(); ++i)
        EXPECT_NEAR(drops[i], 0.5 * static_cast<double>(i + 1), 0.05) << "tick " << i;
    EXPECT_FALSE(burn.object) << "the burn is destroyed when it ends";
    EXPECT_EQ(Spawned("FireFlames", shot.spawns).size(), flames.size()) << "no new flames later";
    EXPECT_GE(Spawned("FireEmbers", shot.spawns).size(), 4u) << "an ember puff at each tick";
}

}  // namespace
}  // namespace duel::test
