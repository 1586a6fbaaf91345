// The physical swing, as a player times it: from a hanging arm a tap kicks the gun up,
// and it swings back down through the opponent late enough that a second tap, after
// the cooldown, can catch the line on the opponent's chest; then the swing dies out.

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
float Elevation(const glm::vec3& v) { return glm::degrees(std::atan2(v.y, glm::length(glm::vec2(v.x, v.z)))); }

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
    }
    glm::vec3 EnemyChest() const { return enemy->head->position() - glm::vec3(0.0f, 0.25f, 0.0f); }
    // The shot's direction (the line's, flattened into the duel plane) and the chest's,
    // as elevations seen from the muzzle.
    float LineElevation() const { return Elevation(player->GetAim()); }
    float ChestElevation() const { return Elevation(EnemyChest() - player->muzzleFlashSpawn->position()); }

    struct Sample {
        float time;   // seconds since the tap
        float line;   // degrees
        float chest;  // degrees
    };
    std::vector<Sample> TapAndRecord(float seconds) {
        std::vector<Sample> trace;
        input->Tap(kAnywhere);
        for (int i = 1; i <= static_cast<int>(seconds / kFrame); ++i) {
            Frames(1);
            trace.push_back({i * kFrame, LineElevation(), ChestElevation()});
        }
        return trace;
    }
    // The times the line passes the chest on its way down.
    static std::vector<float> DownwardCrossings(const std::vector<Sample>& trace) {
        std::vector<float> times;
        for (std::size_t i = 1; i < trace.size(); ++i) {
            if (trace[i - 1].line > trace[i - 1].chest && trace[i].line <= trace[i].chest) times.push_back(trace[i].time);
        }
        return times;
    }
    static std::string Times(const std::vector<float>& times) {
        std::string s;
        for (float t : times) s += std::to_string(t) + " ";
        return s.empty() ? "none" : s;
    }
};

class PhysicalSwingAtDistance : public PhysicalSwing, public ::testing::WithParamInterface<float> {};

// From hanging, near, at the shipped distance and far: the kick carries the line above
// the chest and it comes down through it after the cooldown, within a second; a few
// seconds later the arm hangs still again.
TEST_P(PhysicalSwingAtDistance, AKickFromHangingSwingsTheLineDownThroughTheChestAfterTheCooldown) {
    Start(GetParam());
    ASSERT_LT(LineElevation(), -60.0f) << "the arm hangs before the tap";
    const std::vector<Sample> trace = TapAndRecord(4.0f);
    ASSERT_NE(player->lastBulletShot, nullptr) << "the tap fired";

    const std::vector<float> down = DownwardCrossings(trace);
    RecordProperty("downwardPasses", Times(down));  // seconds after the kick, for tuning
    const float cooldown = player->cooldownTime;
    const bool catchable = std::any_of(down.begin(), down.end(), [&](float t) { return t > cooldown + 0.1f && t < 1.0f; });
    EXPECT_TRUE(catchable) << "downward passes at " << Times(down);
    for (float t : down) EXPECT_GT(t, cooldown) << "a pass before the cooldown cannot be caught";

    // The last half second: hanging, nearly still.
    float low = 90.0f, high = -90.0f;
    for (std::size_t i = trace.size() - 30; i < trace.size(); ++i) {
        low = std::min(low, trace[i].line);
        high = std::max(high, trace[i].line);
    }
    EXPECT_LT(high, -60.0f) << "the arm hangs again";
    EXPECT_LT(high - low, 6.0f) << "the swing has died out";
}

// The second tap, timed as a player would: once the cooldown is over, as the line comes
// down onto the chest. That shot hits the opponent.
TEST_F(PhysicalSwing, ASecondTapTimedOnTheWayDownHitsTheOpponent) {
    Start();
    int shots = 0;
    const Connection counting = player->onShotFired.Connect([&] { ++shots; });
    input->Tap(kAnywhere);
    Frames(1);
    ASSERT_EQ(shots, 1);
    const int health = enemy->CurrentHealth();
    float previous = LineElevation();
    bool tapped = false;
    for (int i = 0; i < 60 && !tapped; ++i) {
        Frames(1);
        const float line = LineElevation();
        // The shot leaves on the next frame: tap when the line will be on the chest then.
        const float next = line + (line - previous);
        if (player->CanShoot() && line < previous && std::abs(next - ChestElevation()) < 3.0f) {
            input->Tap(kAnywhere);
            tapped = true;
        }
        previous = line;
    }
    ASSERT_TRUE(tapped) << "the line never came down across the chest within a second";
    Frames(1);
    EXPECT_EQ(shots, 2) << "the second tap fired";
    EXPECT_TRUE(RunUntil([&] { return enemy->CurrentHealth() < health; }, 1.0f)) << "the second shot hits";
}

// The enemy's place along the duel line: 5, 7 (the duel scene's) and 11.5 units away.
INSTANTIATE_TEST_SUITE_P(Distances, PhysicalSwingAtDistance, ::testing::Values(1.5f, 3.5f, 8.0f));

}  // namespace
}  // namespace duel::test
