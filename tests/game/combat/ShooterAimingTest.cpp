// Aiming and the player's touch under each control scheme: the physical swing fires on
// the touch, DifferentControls fires on a release after an earlier press, the tap
// scheme sweeps all the time, and touch-point aim fires 0.2 s (real time) after a valid
// tap. The aim direction stays in the duel plane.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/data/PowerupAsset.h"
#include "platform/math/Vector.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "tests/game/combat/ShooterTestParts.h"
#include "tests/game/combat/ShooterTestScene.h"

namespace duel::test {
namespace {

constexpr glm::vec2 kAnywhere{640.0f, 360.0f};

class ShooterAiming : public ShooterTestScene {
  protected:
    void Start() {
        Open(RegisterRecordingPowerup, RecordingPowerupFiles());
        Arm();
        player->SetActive(true, false);
        shots_ = player->OnShotFired([this] { ++shots; });
    }
    PuppetMuscle* HandMuscle() const { return player->RightHandPropMuscle()->muscle(); }

    int shots = 0;
    Connection shots_;
};

TEST_F(ShooterAiming, TheAimIsTheGunsDirectionFlattenedIntoTheDuelPlane) {
    Start();
    // A muzzle off to the side of the gun's origin, as a gun turned a little outwards has:
    // the shot must still fly at the opponent, not that far beside it.
    Transform& muzzle = *player->MuzzleFlashSpawn();
    muzzle.SetLocalPosition(muzzle.localPosition() + glm::vec3(0.25f, 0.0f, 0.0f));
    for (int i = 0; i < 30; ++i) {
        const glm::vec3 aim = player->GetAim();
        const glm::vec3 from = muzzle.position();
        const glm::vec3 normal = glm::cross(enemy->transform().position() - from, kWorldUp);
        EXPECT_NEAR(glm::dot(aim, glm::normalize(normal)), 0.0f, 1e-4f);
        EXPECT_LE(glm::length(aim), 1.0001f);
        EXPECT_NEAR(glm::length(aim - ProjectOnPlane(muzzle.forward(), normal)), 0.0f, 1e-5f);
        // Seen from above, the shot's path runs through the opponent's feet.
        const glm::vec2 start(from.x, from.z);
        const glm::vec2 along = glm::normalize(glm::vec2(aim.x, aim.z));
        const glm::vec2 feet(enemy->transform().position().x, enemy->transform().position().z);
        const glm::vec2 toFeet = feet - start;
        EXPECT_NEAR(std::fabs(along.x * toFeet.y - along.y * toFeet.x), 0.0f, 1e-3f)
            << "frame " << i;
        if (i % 10 == 0) input->Tap(kAnywhere);  // keep the arm swinging
        Frames(1);
    }
}

TEST_F(ShooterAiming, ThePhysicalSwingFiresOnTheTouchWithTheArmLoose) {
    Start();
    auto* p = dynamic_cast<RecordingPowerup*>(
        (player->SetCurrentPowerup(Asset<PowerupAsset>("powerups/recorder")),
         player->PowerupBehaviour()));
    ASSERT_NE(p, nullptr);
    input->Press(kAnywhere);
    Frames(1);
    EXPECT_EQ(shots, 1);
    ASSERT_GE(p->calls.size(), 2u);
    EXPECT_EQ(p->Count("OnInputDown"), 1);
    EXPECT_LT(std::find(p->calls.begin(), p->calls.end(), "OnInputDown") -
                  std::find(p->calls.begin(), p->calls.end(), "OnShoot"),
              0)
        << "the powerup hears the touch before the shot";
    EXPECT_FLOAT_EQ(player->AimWeight(), 0.0f);
    EXPECT_FLOAT_EQ(player->AimSolver()->PositionWeight(), 0.0f);
    EXPECT_FLOAT_EQ(HandMuscle()->pinWeight, 0.0f);
    EXPECT_FLOAT_EQ(HandMuscle()->muscleDamper, 2.0f);
    EXPECT_FLOAT_EQ(HandMuscle()->muscleWeight, 0.07f);
    Frames(3);
    EXPECT_EQ(p->Count("OnInputUp"), 0);
    input->Release();
    Frames(1);
    EXPECT_EQ(p->Count("OnInputUp"), 1);
    EXPECT_EQ(shots, 1);
    // The enemy does not fire on the player's touch.
    EXPECT_EQ(enemy->LastBulletShot(), nullptr);
}

TEST_F(ShooterAiming, DifferentControlsFiresOnAReleaseAfterAnEarlierPress) {
    ABTestManager::DifferentControls = true;
    Start();
    EXPECT_FLOAT_EQ(player->ShootAimWeight(), 0.0f);
    input->Tap(kAnywhere);  // press and release in one frame
    Frames(1);
    EXPECT_EQ(shots, 0) << "the shot needs aiming from an earlier frame";
    Frames(5);
    input->Press(kAnywhere);
    Frames(1);
    EXPECT_TRUE(player->Aiming());
    const float startAngle = player->AimAngle();
    Frames(20);
    EXPECT_NE(player->AimAngle(), startAngle) << "the sweep moves while held";
    EXPECT_GT(player->AimWeight(), 0.99f);
    EXPECT_FLOAT_EQ(player->AimSolver()->PositionWeight(), 1.0f);
    EXPECT_FLOAT_EQ(HandMuscle()->pinWeight, player->AimWeight());
    EXPECT_FLOAT_EQ(HandMuscle()->muscleWeight, 0.0f);
    input->Release();
    Frames(1);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(player->Aiming());
    EXPECT_FLOAT_EQ(player->AimWeight(), 0.0f) << "the arm relaxes after the shot";

    // Pressed during the cooldown it does not aim, and a release then fires nothing.
    Frames(2);
    input->Press(kAnywhere);
    Frames(1);
    EXPECT_FALSE(player->Aiming()) << "cannot shoot yet";
    input->Release();
    Frames(1);
    EXPECT_EQ(shots, 1);
    // Held through the cooldown, it aims again once it may shoot, from the angle it had.
    input->Press(kAnywhere);
    Frames(1);
    EXPECT_FALSE(player->Aiming());
    const float heldAngle = player->AimAngle();
    Seconds(0.25f);
    EXPECT_TRUE(player->Aiming());
    EXPECT_LT(std::abs(player->AimAngle() - heldAngle), 20.0f)
        << "no new start from the gun's direction";
    input->Release();
    Frames(1);
    EXPECT_EQ(shots, 2);
}

TEST_F(ShooterAiming, TheTapSchemeSweepsAllTheTimeAndOnlyPastHalfTheBlend) {
    ABTestManager::DifferentControlsTap = true;
    Start();
    EXPECT_FLOAT_EQ(player->ShootAimWeight(), 0.8f);
    Frames(1);
    EXPECT_TRUE(player->Aiming());
    EXPECT_FLOAT_EQ(player->AimWeight(), 0.1f);
    const float angle = player->AimAngle();
    Frames(5);  // the blend at rate 0.1 stays at or below 0.5 for six frames
    EXPECT_LE(player->AimWeight(), 0.5f);
    EXPECT_FLOAT_EQ(player->AimAngle(), angle);
    Frames(3);
    EXPECT_GT(player->AimWeight(), 0.5f);
    EXPECT_NE(player->AimAngle(), angle);
    input->Tap(kAnywhere);
    Frames(1);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(player->Aiming()) << "it keeps sweeping";
    EXPECT_NEAR(player->AimWeight(), 0.82f, 1e-4f)
        << "back to 0.8 at the shot, then one blend step";
}

TEST_F(ShooterAiming, TouchPointAimFiresAFifthOfASecondAfterAValidTap) {
    ABTestManager::TouchPointAim = true;
    Start();
    const glm::vec3 chest = enemy->Head()->position() - glm::vec3(0.0f, 0.25f, 0.0f);
    input->Tap(ScreenPoint(chest));
    Frames(1);
    EXPECT_TRUE(player->Aiming());
    EXPECT_TRUE(player->WaitingToShoot());
    // The aim target goes 5 units beyond the tapped point, away from the shoulder.
    Transform* target = player->AimRotator()->transform().GetChild(0);
    const glm::vec3 shoulder = player->AimSolver()->GetBoneTransform(0)->position();
    EXPECT_GT(Distance(target->position(), shoulder), Distance(chest, shoulder) + 4.0f);
    // A second tap during the wait is ignored.
    Frames(3);
    input->Tap(ScreenPoint(chest));
    Frames(6);
    EXPECT_EQ(shots, 0);
    Frames(4);  // 14 frames: past 0.2 s of real time
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(player->Aiming());
    EXPECT_FALSE(player->WaitingToShoot());
    Seconds(0.5f);
    EXPECT_EQ(shots, 1);
}

TEST_F(ShooterAiming, TouchPointAimRefusesATapBehindTheShooterOrAtItsShoulder) {
    ABTestManager::TouchPointAim = true;
    Start();
    const glm::vec3 behind =
        player->transform().position() - 2.0f * player->transform().forward() + glm::vec3(0, 1, 0);
    input->Tap(ScreenPoint(behind));
    Frames(1);
    EXPECT_FALSE(player->Aiming());
    EXPECT_FALSE(player->WaitingToShoot());
    input->Tap(ScreenPoint(player->AimSolver()->GetBoneTransform(0)->position()));
    Frames(1);
    EXPECT_FALSE(player->Aiming());
    Seconds(0.5f);
    EXPECT_EQ(shots, 0);
}

TEST_F(ShooterAiming, AnInactiveOrDefeatedShooterNeverAims) {
    ABTestManager::DifferentControlsTap = true;
    Start();
    Frames(10);
    EXPECT_TRUE(player->Aiming());
    player->SetActive(false, false);
    Frames(1);
    EXPECT_FLOAT_EQ(player->AimWeight(), 0.0f);
    EXPECT_FLOAT_EQ(HandMuscle()->muscleWeight, 0.07f);
    input->Tap(kAnywhere);
    Frames(1);
    EXPECT_EQ(shots, 0);
}

}  // namespace
}  // namespace duel::test
