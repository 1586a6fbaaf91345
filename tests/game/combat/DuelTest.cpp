// The duel, whole: in the shipped duel scene the player's shooter, driven by scripted
// touches, and an enemy on its firing schedule fight until one is defeated, under the
// physical swing and under each of the three A/B control schemes. The touches come
// from a small bot that reads the gun's aim as a player reads the trajectory line.

#include <gtest/gtest.h>

#include <string>

#include "platform/math/Vector.h"
#include "platform/puppet/CharacterPuppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/rigidbody/Rigidbody.h"
#include "tests/game/combat/ShooterTestScene.h"

namespace duel::test {
namespace {

enum class Scheme { PhysicalSwing, DifferentControls, DifferentControlsTap, TouchPointAim };

std::string SchemeName(const ::testing::TestParamInfo<Scheme>& info) {
    switch (info.param) {
        case Scheme::PhysicalSwing:
            return "PhysicalSwing";
        case Scheme::DifferentControls:
            return "DifferentControls";
        case Scheme::DifferentControlsTap:
            return "DifferentControlsTap";
        case Scheme::TouchPointAim:
            return "TouchPointAim";
    }
    return "?";
}

class Duel : public ShooterTestScene, public ::testing::WithParamInterface<Scheme> {
  protected:
    static constexpr glm::vec2 kAnywhere{640.0f, 360.0f};
    static constexpr float kOnTarget = 4.0f;  // degrees between the aim and the enemy's chest
    static constexpr int kMaxFrames = 1800;   // 30 s of game time

    void SetUp() override {
        ShooterTestScene::SetUp();
        ABTestManager::DifferentControls = GetParam() == Scheme::DifferentControls;
        ABTestManager::DifferentControlsTap = GetParam() == Scheme::DifferentControlsTap;
        ABTestManager::TouchPointAim = GetParam() == Scheme::TouchPointAim;
    }

    glm::vec3 EnemyChest() const {
        return enemy->Head()->position() - glm::vec3(0.0f, 0.25f, 0.0f);
    }
    float AimError() const {
        return Angle(player->GetAim(), EnemyChest() - player->MuzzleFlashSpawn()->position());
    }

    // One frame of the bot's touches, before the frame runs.
    void Touch() {
        switch (GetParam()) {
            case Scheme::PhysicalSwing:
                // Fire when the swinging gun points at the enemy, or to set a hanging arm swinging.
                if (player->CanShoot() && (AimError() < kOnTarget || player->GetAim().y < -0.9f))
                    input->Tap(kAnywhere);
                break;
            case Scheme::DifferentControls:
                // Hold to sweep; release when the sweep passes the enemy.
                if (!held_ && player->CanShoot()) {
                    input->Press(kAnywhere);
                    held_ = true;
                } else if (held_ && player->Aiming() && AimError() < kOnTarget) {
                    input->Release();
                    held_ = false;
                }
                break;
            case Scheme::DifferentControlsTap:
                if (player->CanShoot() && player->Aiming() && AimError() < kOnTarget)
                    input->Tap(kAnywhere);
                break;
            case Scheme::TouchPointAim:
                if (player->CanShoot() && !player->WaitingToShoot())
                    input->Tap(ScreenPoint(EnemyChest()));
                break;
        }
    }

    bool held_ = false;
};

TEST_P(Duel, FightsUntilOneIsDefeatedAndTheLoserGoesLimpWithItsBulletsGone) {
    Open();
    Arm();
    EventCounter defeated(world, "ShooterDefeated");
    int playerShots = 0;
    int enemyShots = 0;
    Connection p = player->OnShotFired([&] { ++playerShots; });
    Connection e = enemy->OnShotFired([&] { ++enemyShots; });
    Fight();

    for (int frame = 0; frame < kMaxFrames && defeated.count() == 0; ++frame) {
        Touch();
        Frames(1);
    }
    ASSERT_EQ(defeated.count(), 1)
        << "player shots " << playerShots << ", enemy shots " << enemyShots;
    ShooterController* loser = defeated.sources.front()->GetComponent<ShooterController>();
    ASSERT_TRUE(loser == player || loser == enemy);
    ShooterController* winner = loser == player ? enemy : player;
    EXPECT_GT(loser == player ? enemyShots : playerShots, 0);
    EXPECT_LE(loser->CurrentHealth(), 0);
    EXPECT_EQ(loser->PuppetRig()->state(), PuppetState::Dead);
    EXPECT_GT(winner->CurrentHealth(), 0);
    EXPECT_TRUE(winner->PuppetRig()->isAlive());

    // The defeated shooter's bullets vanish at the next physics step; it fires no more.
    Frames(2);
    EXPECT_EQ(BulletsInFlight(loser), 0);
    const int loserShots = loser == player ? playerShots : enemyShots;
    for (int frame = 0; frame < 120; ++frame) {
        Touch();
        Frames(1);
    }
    EXPECT_EQ(loser == player ? playerShots : enemyShots, loserShots);
    EXPECT_EQ(defeated.count(), 1) << "one defeat, one event";
    // Limp: its hips sink towards the ground instead of standing at their height.
    EXPECT_LT(loser->PuppetRig()->muscles().front()->rigidbody()->position().y, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(Schemes, Duel,
                         ::testing::Values(Scheme::PhysicalSwing, Scheme::DifferentControls,
                                           Scheme::DifferentControlsTap, Scheme::TouchPointAim),
                         SchemeName);

}  // namespace
}  // namespace duel::test
