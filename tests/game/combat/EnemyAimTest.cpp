// An aiming arm holds the gun where the aim solver points it: the arm is pinned by
// position only while it aims (no muscle), so the gun's weight at the end of it must be
// held too, or the gun sags below the solver's line and the enemy's shots go into the
// ground. On the duel scene, the enemy fires at the standing player 7 m away.

#include <gtest/gtest.h>

#include <vector>

#include "platform/math/Vector.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/time/Random.h"

#include <algorithm>
#include "tests/game/combat/ShooterTestScene.h"

namespace duel::test {
namespace {

class EnemyAim : public ShooterTestScene {
  protected:
    void Start() {
        Open();
        world.random().Reseed(7);
        Arm();
        // The player only stands there and takes the hits.
        player->SetStats(1.0e6f, 1.0f);
        player->ResetHealth();
        Fight();
    }
    Transform* AimTarget() const { return enemy->AimRotator()->transform().GetChild(0); }
    glm::vec3 PlaneNormal() const {
        return glm::normalize(
            glm::cross(player->transform().position() - enemy->WeaponProp()->transform().position(),
                       kWorldUp));
    }
    // Degrees, in the duel plane, between the gun's aim and the solver's line from its
    // aim transform to the aim target.
    float GunOffTheSolversLine() const {
        const Transform& aim = *enemy->AimSolver()->aimTransform;
        return Angle(enemy->GetAim(),
                     ProjectOnPlane(AimTarget()->position() - aim.position(), PlaneNormal()));
    }
    // The shot would meet the player's body (a cast of the bullet's radius along the aim).
    bool AimedAtThePlayer() const {
        return enemy->GetOppponentAimedAt(enemy->MuzzleFlashSpawn()->position(), enemy->GetAim(),
                                          kBulletRadius) == player;
    }
    // The aim target's height on the player's torso or head, which every straight line
    // through the body's centre meets.
    bool TargetOnTheTrunk() const {
        const float y = AimTarget()->position().y;
        return y > 0.9f && y < player->Head()->position().y + 0.15f;
    }

    static constexpr float kBulletRadius = 0.05f;
};

TEST_F(EnemyAim, RandomAimShotsUnderTouchPointAimFlyWhereTheSolverPointsTheGun) {
    ABTestManager::TouchPointAim = true;
    Start();
    struct Shot {
        float offLine;
        bool onTrunk;
        bool aimedAtPlayer;
    };
    std::vector<Shot> shots;
    Connection c = enemy->OnShotFired([&] {
        shots.push_back({GunOffTheSolversLine(), TargetOnTheTrunk(), AimedAtThePlayer()});
    });
    int hits = 0;
    int health = player->CurrentHealth();
    for (int frame = 0; frame < 60 * 90 && shots.size() < 20; ++frame) {
        Frames(1);
        if (player->CurrentHealth() < health) ++hits;
        health = player->CurrentHealth();
    }
    ASSERT_EQ(shots.size(), 20u);
    int onTrunk = 0, trunkAimed = 0, aimed = 0;
    for (const Shot& s : shots) {
        EXPECT_LT(s.offLine, 2.0f) << "the gun sags off the solver's line";
        onTrunk += s.onTrunk;
        trunkAimed += s.onTrunk && s.aimedAtPlayer;
        aimed += s.aimedAtPlayer;
    }
    // The random band reaches 0.7 below the feet and above the head, so only the shots
    // drawn on the trunk are sure to meet the body: nearly all of those do, and the
    // bullets land where the gun points.
    ASSERT_GE(onTrunk, 3);
    EXPECT_GE(trunkAimed, onTrunk - 1);
    EXPECT_GE(hits, aimed - 1);
    EXPECT_GE(hits, 4);
}

// The sweep schemes: the enemy's gun follows the sweeping solver once the blend has
// settled, and the sweep carries it across the opponent's body.
class EnemySweep : public EnemyAim, public ::testing::WithParamInterface<bool> {};

TEST_P(EnemySweep, CarriesTheGunThroughTheOpponentOnTheSolversLine) {
    ABTestManager::DifferentControls = GetParam();
    ABTestManager::DifferentControlsTap = !GetParam();
    Start();
    int settled = 0, onLine = 0, through = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Frames(1);
        through += AimedAtThePlayer();
        if (enemy->AimWeight() < 1.0f) continue;
        ++settled;
        onLine += GunOffTheSolversLine() < 4.0f;
    }
    EXPECT_GT(settled, 60 * 2);
    // A shot's recoil can leave the arm wrung for a while before the pins bring it back.
    EXPECT_GE(onLine, settled * 3 / 4) << "the gun lags the sweep";
    EXPECT_GE(through, 3) << "the sweep never crosses the opponent";
}

INSTANTIATE_TEST_SUITE_P(Schemes, EnemySweep, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "DifferentControls" : "DifferentControlsTap";
                         });

}  // namespace
}  // namespace duel::test
