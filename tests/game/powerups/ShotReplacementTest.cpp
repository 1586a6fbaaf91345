// The shot-replacing powerups in a real fight: what replaces the fired bullet, how fast
// and how hard it flies, whether it starts its flight afresh, how the fired bullet ends
// and what the replacement leaves where it ends.

#include <glm/geometric.hpp>

#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class ShotReplacement : public PowerupFight {};

TEST_F(ShotReplacement, EachPowerupFiresItsOwnBulletAtItsSpeedAndDamage) {
    struct Case {
        const char* powerup;
        const char* bullet;  // the replacement's object name
        float speed;         // of the fired bullet's velocity
        float damage;        // of the fired bullet's multiplier
        bool freshFlight;    // Init() runs: a reused bullet starts with its flags cleared
        bool firedImpact;    // the fired bullet ends by Despawn(), with its impact
        const char* leaves;  // spawned where the replacement ends ("" for nothing)
    };
    const Case cases[] = {
        {"fireShot", "FireBullet", 0.6f, 0.75f, true, true, "FireBurn"},
        {"frozenShot", "IceBullet", 0.6f, 0.75f, true, true, "Freeze"},
        {"bigBullet", "BigBullet", 0.75f, 1.5f, false, false, ""},
        {"needleShot", "NeedleBullet", 0.6f, 0.15f, true, true, "NeedleBurn"},
        {"ricochetShot", "RicochetBullet", 0.6f, 0.75f, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.powerup);
        Launch(c.powerup);
        if (HasFatalFailure()) return;
        ShooterController& player = *Player();
        ShooterController& enemy = *Enemy();
        Toughen(enemy);
        GameObject* first = nullptr;
        for (int shot = 0; shot < 2; ++shot) {
            SCOPED_TRACE(shot == 0 ? "first shot" : "second shot, the replacement reused");
            const Shot fired = ShootAtEnemy();
            const auto made = Spawned(c.bullet, fired.spawns);
            ASSERT_EQ(made.size(), 1u);
            ASSERT_TRUE(made[0].object);
            auto* r = made[0].object->GetComponent<BulletController>();
            ASSERT_NE(r, nullptr);
            // The fired bullet went back to the pool in the same shot.
            const PoolEvent* b = FiredBullet(fired);
            ASSERT_NE(b, nullptr);
            ASSERT_GT(glm::length(b->velocity), 1.0f);
            EXPECT_NEAR(glm::distance(r->velocity, b->velocity * c.speed), 0.0f, 1e-4f);
            EXPECT_FLOAT_EQ(r->damageMultiplier, b->damageMultiplier * c.damage);
            EXPECT_FLOAT_EQ(b->damageMultiplier, player.GetDamageMultiplier());
            EXPECT_EQ(r->Shooter(), &player);
            ASSERT_FALSE(r->Opponents().empty());
            EXPECT_EQ(r->Opponents()[0].Get(), &enemy);
            EXPECT_EQ(Spawned("BulletImpact", fired.spawns).size(), c.firedImpact ? 1u : 0u)
                << "the fired bullet's own impact";
            if (shot == 0) {
                first = made[0].object.Get();
            } else {
                ASSERT_EQ(made[0].object.Get(), first) << "the pool handed the same bullet back";
                // The first flight ended on the enemy with its impact spawned.
                EXPECT_EQ(r->spawnedBulletImpact, !c.freshFlight);
            }
            // The replacement meets the enemy; what it leaves comes where it ends.
            const std::size_t beforeEnd = spawns.size();
            ASSERT_TRUE(RunUntil([&] { return !r->gameObject().activeSelf(); }, 3.0f));
            if (*c.leaves) {
                EXPECT_EQ(Spawned(c.leaves, beforeEnd).size(), 1u);
            } else {
                EXPECT_TRUE(Spawned("FireBurn", beforeEnd).empty());
                EXPECT_TRUE(Spawned("Freeze", beforeEnd).empty());
                EXPECT_TRUE(Spawned("NeedleBurn", beforeEnd).empty());
            }
        }
        Close();
    }
}

}  // namespace
}  // namespace duel::test
