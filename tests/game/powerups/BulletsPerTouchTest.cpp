// The bullets one tap fires with a weapon powerup and the damage each carries: rapid
// fire one at 0.1, dual wield two (one from each gun) at 0.75, whatever the shooter's own
// multiplier; without a powerup the one bullet carries the shooter's.

#include <glm/geometric.hpp>

#include "game/powerups/DualWieldPowerup.h"
#include "platform/puppet/PuppetPropMuscle.h"
// PuppetProp.h needs the mount complete for its inline holder().
#include "platform/puppet/PuppetProp.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class BulletsPerTouch : public PowerupFight {};

TEST_F(BulletsPerTouch, EachBulletCarriesThePowerupsMultiplierNotTheShooters) {
    struct Case {
        const char* powerup;
        float shooterMultiplier;
        std::size_t bullets;
        float perBullet;
    };
    const Case cases[] = {
        {"", 3.0f, 1, 3.0f},           {"rapidFire", 1.0f, 1, 0.1f},  {"rapidFire", 3.0f, 1, 0.1f},
        {"dualWield", 1.0f, 2, 0.75f}, {"dualWield", 3.0f, 2, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.powerup) + " x" + std::to_string(c.shooterMultiplier));
        Launch(c.powerup);
        ShooterController& player = *Player();
        Toughen(*Enemy());
        player.SetDamageMultiplier(c.shooterMultiplier);
        ASSERT_TRUE(RunUntil([&] { return player.AbleToShoot(); }, 5.0f));
        const std::size_t from = spawns.size();
        Touch().Tap({540.0f, 576.0f});
        Frame();
        Frame();
        std::vector<BulletController*> mine;
        std::vector<glm::vec3> leftFrom;
        for (const PoolEvent& e : Spawned("Bullet", from)) {
            auto* b = e.object ? e.object->GetComponent<BulletController>() : nullptr;
            if (!b || b->Shooter() != &player) continue;
            mine.push_back(b);
            leftFrom.push_back(e.position);
        }
        ASSERT_EQ(mine.size(), c.bullets);
        for (BulletController* b : mine) EXPECT_FLOAT_EQ(b->damageMultiplier, c.perBullet);
        if (c.bullets == 2) {
            // The second leaves from the left gun's muzzle, not beside the first.
            const auto* dual = dynamic_cast<DualWieldPowerup*>(player.PowerupBehaviour());
            ASSERT_NE(dual, nullptr);
            ASSERT_TRUE(dual->HoldsSecondGun());
            EXPECT_GT(glm::length(leftFrom[0] - leftFrom[1]), 0.2f);
            EXPECT_EQ(Spawned("MuzzleFlash", from).size(), 2u) << "a flash at each muzzle";
        }
        Close();
    }
}

}  // namespace
}  // namespace duel::test
