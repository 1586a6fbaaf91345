// The physical swing, as a player plays it: the loose gun arm hangs; every tap kicks the
// gun up, so taps on its way up (each after the cooldown) pump it up to the opponent,
// and it swings down across the chest slowly enough that a tap timed there hits; left
// alone, the swing dies out and the arm hangs again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/combat/BulletController.h"
#include "platform/math/Vector.h"
#include "tests/game/combat/ShooterTestScene.h"

namespace duel::test {
namespace {

constexpr glm::vec2 kAnywhere{640.0f, 360.0f};

// Degrees above the horizontal.
float Elevation(const glm::vec3& v) {
    return glm::degrees(std::atan2(v.y, glm::length(glm::vec2(v.x, v.z))));
}

class PhysicalSwing : public ShooterTestScene {
  protected:
    // Both shooters stand at their spawns (the enemy moved to `enemyX` along the duel
    // line), the player's arm hanging still.
    void Start(float enemyX = 3.5f) {
        Open();
        Transform& spawn = world.Find("EnemySpawn")->transform();
        spawn.SetPosition(glm::vec3(enemyX, spawn.position().y, spawn.position().z));
        Arm();
        player->SetActive(true, false);
        Seconds(1.5f);
        shots_ = player->OnShotFired([this] { ++shots; });
    }
    glm::vec3 EnemyChest() const {
        return enemy->Head()->position() - glm::vec3(0.0f, 0.25f, 0.0f);
    }
    // The shot's direction (the line's, flattened into the duel plane) and the chest's,
    // as elevations seen from the muzzle.
    float LineElevation() const { return Elevation(player->GetAim()); }
    float ChestElevation() const {
        return Elevation(EnemyChest() - player->MuzzleFlashSpawn()->position());
    }

    // Pumps as a player does: a tap whenever the gun may fire and its line, below the
    // chest, is on its way up (or still). Stops once the line comes down onto the chest
    // (within 3 degrees of it next frame) after the cooldown, ready for the timed tap, and
    // says when (seconds since the first tap) and how fast it turns; or gives up after
    // `seconds`. A swing that would jump past the chest within a frame is pumped again.
    struct Crossing {
        float time = -1.0f;          // since the first tap
        float degreesPerSecond = 0;  // the line's speed there
    };
    Crossing PumpUntilTheLineComesDownOnTheChest(float seconds) {
        float previous = LineElevation();
        bool above = false;
        for (int i = 1; i <= static_cast<int>(seconds / kFrame); ++i) {
            const float line = LineElevation();
            const float chest = ChestElevation();
            if (line > chest + 2.0f) above = true;
            // A tap now fires on the next frame: stop when the line will be on the chest then.
            const float next = line + (line - previous);
            if (above && player->CanShoot() && line < previous && next <= chest + 3.0f) {
                if (next >= chest - 3.0f)
                    return {static_cast<float>(i) * kFrame, (previous - line) / kFrame};
                above = false;  // it will pass the chest within the frame: pump again
            }
            if (player->CanShoot() && line < chest - 5.0f && line >= previous - 1.0f) {
                input->Tap(kAnywhere);
                above = false;
            }
            previous = line;
            Frames(1);
        }
        return {};
    }

    int shots = 0;

  private:
    Connection shots_;
};

class PhysicalSwingAtDistance : public PhysicalSwing,
                                public ::testing::WithParamInterface<float> {};

// Near, at the shipped distance and far: a few taps on the way up bring the line above
// the chest, and it comes down across it after the cooldown, turning slowly enough for
// a person to time a tap; then, left alone, the arm hangs still again.
TEST_P(PhysicalSwingAtDistance, TapsOnTheWayUpPumpTheGunUpAndItSwingsDownAcrossTheChestSlowly) {
    Start(GetParam());
    ASSERT_LT(LineElevation(), -60.0f) << "the arm hangs before the first tap";
    const Crossing crossing = PumpUntilTheLineComesDownOnTheChest(4.0f);
    RecordProperty("crossingTime", std::to_string(crossing.time));
    RecordProperty("crossingSpeed", std::to_string(crossing.degreesPerSecond));
    ASSERT_GT(crossing.time, 0.0f)
        << "the line never came down across the chest after " << shots << " taps";
    EXPECT_GE(shots, 1);
    // A gun spun about the hand by the recoil's twist turned the line at thousands of
    // degrees a second; the swinging arm brings it down at a few hundred.
    EXPECT_LT(crossing.degreesPerSecond, 720.0f) << "the line whips across the chest";
    EXPECT_NEAR(player->GetAim().z, 0.0f, 0.2f) << "the gun stays in the line of fire";

    // Left alone: the last half second of four hangs nearly still.
    float low = 90.0f, high = -90.0f;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        if (i < 210) continue;
        low = std::min(low, LineElevation());
        high = std::max(high, LineElevation());
    }
    EXPECT_LT(high, -60.0f) << "the arm hangs again";
    EXPECT_LT(high - low, 6.0f) << "the swing has died out";
}

// The tap timed as a player would: as the line comes down onto the chest, once the
// cooldown is over. That shot hits the opponent.
TEST_F(PhysicalSwing, ATapTimedOnTheWayDownHitsTheOpponent) {
    Start();
    ASSERT_GT(PumpUntilTheLineComesDownOnTheChest(4.0f).time, 0.0f);
    const int before = shots;
    const int health = enemy->CurrentHealth();
    input->Tap(kAnywhere);
    Frames(1);
    EXPECT_EQ(shots, before + 1) << "the tap fired";
    EXPECT_TRUE(RunUntil([&] { return enemy->CurrentHealth() < health; }, 1.0f)) << "the shot hits";
}

// The enemy's place along the duel line: 5, 7 (the duel scene's) and 11.5 units away.
INSTANTIATE_TEST_SUITE_P(Distances, PhysicalSwingAtDistance, ::testing::Values(1.5f, 3.5f, 8.0f));

}  // namespace
}  // namespace duel::test
