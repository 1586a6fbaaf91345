// The enlarged muzzle flash of the fire, frozen and big-bullet shots in a real fight: the
// pool hands the same flash back shot after shot and it grows only once; assigning the
// powerup again runs Unset (the flash back to its size) and then OnSet (a new record, so
// the next shot enlarges it again).

#include <glm/geometric.hpp>

#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class MuzzleFlash : public PowerupFight {};

TEST_F(MuzzleFlash, APooledFlashGrowsOnceAndAReassignmentRestoresIt) {
    for (const char* powerup : {"fireShot", "frozenShot", "bigBullet"}) {
        SCOPED_TRACE(powerup);
        Launch(powerup);
        if (HasFatalFailure()) return;
        Toughen(*Enemy());
        auto flashOf = [&](const Shot& shot) -> Transform* {
            const auto flashes = Spawned("MuzzleFlash", shot.spawns);
            return flashes.size() == 1 && flashes[0].object ? &flashes[0].object->transform()
                                                            : nullptr;
        };
        Transform* flash = flashOf(ShootAtEnemy());
        ASSERT_NE(flash, nullptr);
        const float enlarged = flash->localScale().x;
        // Back from the pool for the next shot, still 5 times its size, not 25.
        ASSERT_TRUE(RunUntil([&] { return !flash->gameObject().activeSelf(); }, 2.0f));
        ASSERT_EQ(flashOf(ShootAtEnemy()), flash) << "the pool handed the same flash back";
        EXPECT_FLOAT_EQ(flash->localScale().x, enlarged);

        ShooterController& player = *Player();
        player.SetCurrentPowerup(player.CurrentPowerup());
        EXPECT_FLOAT_EQ(flash->localScale().x, enlarged / 5.0f) << "Unset put it back";
        ASSERT_TRUE(RunUntil([&] { return !flash->gameObject().activeSelf(); }, 2.0f));
        ASSERT_EQ(flashOf(ShootAtEnemy()), flash);
        EXPECT_FLOAT_EQ(flash->localScale().x, enlarged) << "OnSet made a new record";
        Close();
    }
}

}  // namespace
}  // namespace duel::test
