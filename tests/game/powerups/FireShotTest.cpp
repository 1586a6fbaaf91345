// The fire shot in a real fight: its bullet ends on the enemy and leaves a burn that
// sets the enemy's body alight and hurts it at every tick of the burn, then goes.

#include <cmath>

#include <glm/geometric.hpp>

#include "game/powerups/FireBurnController.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

// Each test launches a fight with the fire shot, fires at the enemy and follows the result through
// the spawn events: first the bullet, then the burn it leaves. Passing the shot's own spawn mark
// to each lookup keeps earlier spawns out of the counts. Damage is read from outside, by comparing
// the enemy's health frame by frame.
class FireShot : public PowerupFight {};

TEST_F(FireShot, TheBurnHurtsTheEnemyAtEachTickForItsDuration) {
    Launch("fireShot");
    ShooterController& enemy = *Enemy();
    Toughen(enemy);
    const Shot shot = ShootAtEnemy();
    ASSERT_EQ(Spawned("FireBullet", shot.spawns).size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !Spawned("FireBurn", shot.spawns).empty(); }, 3.0f))
        << "the fire bullet left no burn";
    // The event is copied because its time and object are read again long after this lookup.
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
    // The baseline is taken once the burn exists, so health lost before that is not counted as a
    // tick.
    int health = enemy.CurrentHealth();
    const double start = burn.time;
    // Watching a second past the last tick, due at 2 s, would catch a fifth one at 2.5 s.
    while (Now() < start + 3.0) {
        Frame();
        if (enemy.CurrentHealth() < health) drops.push_back(Now() - start);
        health = enemy.CurrentHealth();
    }
    ASSERT_EQ(drops.size(), 4u) << "ticks at 0.5, 1, 1.5 and 2 s";
    // Tick i is due at (i + 1) * 0.5 s, so the last, i = 3, comes at 2 s.
    for (std::size_t i = 0; i < drops.size(); ++i)
        EXPECT_NEAR(drops[i], 0.5 * static_cast<double>(i + 1), 0.05) << "tick " << i;
    EXPECT_FALSE(burn.object) << "the burn is destroyed when it ends";
    EXPECT_EQ(Spawned("FireFlames", shot.spawns).size(), flames.size()) << "no new flames later";
    EXPECT_GE(Spawned("FireEmbers", shot.spawns).size(), 4u) << "an ember puff at each tick";
}

TEST_F(FireShot, AFireBulletLeavesItsBurnWhereverItsFlightEnds) {
    enum class End { Ground, ShooterFalls };
    struct Case {
        const char* name;
        End end;
    };
    for (const Case& c : {Case{"on the ground", End::Ground},
                          Case{"in the air as its shooter falls", End::ShooterFalls}}) {
        SCOPED_TRACE(c.name);
        Launch("fireShot");
        // A fatal failure inside a helper returns only from that helper, so the test has to stop
        // itself.
        if (HasFatalFailure()) return;
        Toughen(*Enemy());
        const Shot shot = ShootAtEnemy();
        const auto made = Spawned("FireBullet", shot.spawns);
        ASSERT_EQ(made.size(), 1u);
        auto* bullet = made[0].object->GetComponent<BulletController>();
        if (c.end == End::Ground) {
            // Down into the street a few metres ahead.
            const glm::vec3 along = glm::normalize(bullet->velocity * glm::vec3(1.0f, 0.0f, 1.0f));
            // A level unit vector minus up points 45 degrees down: (1, 0, 0) becomes (1, -1, 0).
            // Normalizing it and multiplying by the old length changes the bullet's direction but
            // keeps its speed.
            bullet->SetVelocity(glm::length(bullet->velocity) * glm::normalize(along - kWorldUp));
        } else {
            // The bullet gets a frame of flight before its shooter falls.
            Frame();
            Player()->SetCurrentHealth(0);
        }
        glm::vec3 last = bullet->transform().position();
        ASSERT_TRUE(RunUntil(
            [&] {
                // The bullet's end shows as its object going inactive. The position is recorded
                // only while it is active, so `last` stays at the final point seen in flight.
                if (!bullet->gameObject().activeSelf()) return true;
                last = bullet->transform().position();
                return false;
            },
            2.0f));
        const auto burns = Spawned("FireBurn", shot.spawns);
        ASSERT_EQ(burns.size(), 1u) << "a burn where the bullet ended";
        ASSERT_TRUE(burns[0].object);
        const glm::vec3 at = burns[0].object->transform().position();
        EXPECT_LT(glm::distance(at, last), 1.0f) << "within a step of its last position";
        if (c.end == End::Ground) {
            // The two height limits leave a gap between 0.3 and 0.8, so a burn on the ground
            // cannot pass for one in the air.
            EXPECT_LT(at.y, 0.3f);
        } else {
            EXPECT_GT(at.y, 0.8f);
        }
        Close();
    }
}

TEST_F(FireShot, ABurnAsLongAsItsIntervalTicksOnce) {
    Launch("fireShot");
    ShooterController& enemy = *Enemy();
    Toughen(enemy);
    const Shot shot = ShootAtEnemy();
    ASSERT_TRUE(RunUntil([&] { return !Spawned("FireBurn", shot.spawns).empty(); }, 3.0f));
    const PoolEvent burn = Spawned("FireBurn", shot.spawns)[0];
    auto* controller = burn.object->GetComponent<FireBurnController>();
    ASSERT_NE(controller, nullptr);
    // Set as soon as the burn is found, before its first tick, this puts the end of the burn and
    // that tick at the same moment. The tick must still count, and no second may follow.
    controller->burnDuration = controller->burnTimeInterval;
    int drops = 0;
    int health = enemy.CurrentHealth();
    // An unshortened burn ticks until 2 s, so waiting 2.5 s would show extra ticks.
    while (Now() < burn.time + 2.5) {
        Frame();
        drops += enemy.CurrentHealth() < health ? 1 : 0;
        health = enemy.CurrentHealth();
    }
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(burn.object);
}

}  // namespace
}  // namespace duel::test
