// Firing: one bullet per cooldown, the head bend and the "Headshot" event once per shot,
// the explosive check, a real bullet through the physics step into a real head, and the
// enemy's firing schedule.

#include <gtest/gtest.h>

#include "game/data/PowerupAsset.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/SoundManager.h"
#include "platform/math/Vector.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/Rigidbody.h"
#include "tests/game/combat/ShooterControllerTestAccess.h"
#include "tests/game/combat/ShooterTestParts.h"
#include "tests/game/combat/ShooterTestScene.h"

namespace duel::test {
namespace {

class ShooterFiring : public ShooterTestScene {
  protected:
    int Shots(ShooterController& s) {
        auto count = std::make_shared<int>(0);
        connections_.push_back(s.OnShotFired([count] { ++*count; }));
        counts_.push_back(count);
        return static_cast<int>(counts_.size()) - 1;
    }
    int Count(int id) const { return *counts_[static_cast<std::size_t>(id)]; }

    std::vector<Connection> connections_;
    std::vector<std::shared_ptr<int>> counts_;
};

TEST_F(ShooterFiring, TwoShotsInOneFrameGiveOneBulletAndTheCooldownHoldsTheNext) {
    Open();
    Arm();
    player->SetActive(true, false);
    const int shots = Shots(*player);
    player->Shoot();
    player->Shoot();
    EXPECT_EQ(Count(shots), 1);
    EXPECT_EQ(BulletsInFlight(player), 1);
    EXPECT_FALSE(player->CanShoot());
    Seconds(0.2f);
    player->Shoot();
    EXPECT_EQ(Count(shots), 1) << "0.2 s into a 0.25 s cooldown";
    Seconds(0.1f);
    EXPECT_TRUE(player->CanShoot());
    player->Shoot();
    EXPECT_EQ(Count(shots), 2);
    EXPECT_EQ(world.Get<Haptics>().CountOf(HapticPattern::MediumImpact), 2u)
        << "the player feels each shot";
    EXPECT_EQ(world.Get<SoundManager>().CountOf("Revolver_Shoot"), 2u);

    // A cooldown ending while inactive leaves the shooter unable to shoot.
    Seconds(0.3f);
    player->Shoot();
    player->SetActive(false, false);
    Seconds(0.3f);
    EXPECT_FALSE(player->CanShoot());
}

TEST_F(ShooterFiring, NothingLeavesWhenTheShooterMayNotShoot) {
    Open();
    Arm();
    const int shots = Shots(*player);
    player->Shoot();  // inactive
    player->SetActive(true, false);
    player->PuppetRig()->SetState(PuppetState::Dead);
    player->Shoot();  // dead body
    player->PuppetRig()->SetState(PuppetState::Alive);
    player->DropWeapon();
    player->SetActive(true, false);
    player->Shoot();  // no weapon
    EXPECT_EQ(Count(shots), 0);
    EXPECT_EQ(world.Get<SoundManager>().CountOf("Revolver_Shoot"), 0u);
    EXPECT_EQ(world.Get<Haptics>().CountOf(HapticPattern::MediumImpact), 0u);
}

TEST_F(ShooterFiring, AForcedHeadshotFliesIntoTheHeadAndAnnouncesItOnce) {
    Open();
    Arm();
    EventCounter headshots(world, "Headshot");
    EventCounter defeated(world, "ShooterDefeated");
    player->SetForceHeadshot(true);
    player->SetActive(true, true);
    ASSERT_EQ(BulletsInFlight(player), 1);
    BulletController* b = player->LastBulletShot();
    ASSERT_NE(b, nullptr);
    const glm::vec3 toHead = enemy->Head()->position() - b->transform().position();
    EXPECT_NEAR(Angle(b->velocity, toHead), 0.0f, 0.5f)
        << "the bend towards the head changes nothing here";
    EXPECT_NEAR(glm::length(b->velocity), 30.0f, 0.01f);
    EXPECT_EQ(headshots.count(), 1);
    EXPECT_EQ(headshots.sources.front().Get(), &b->gameObject());
    EXPECT_FALSE(player->HeadShotEventFired()) << "cleared after the shot";
    // The bullet flies through the physics steps into the head: 10 power x 10 for the head.
    ASSERT_TRUE(RunUntil([&] { return defeated.count() > 0; }, 1.0f));
    EXPECT_LE(enemy->CurrentHealth(), 0);
    EXPECT_EQ(headshots.count(), 1);
    EXPECT_EQ(enemy->LastObjectDamagedBy(), nullptr) << "a bullet that hit clears it again";
}

TEST_F(ShooterFiring, AShotThatGrazesAHeadIsBentTowardsItsCentre) {
    Open();
    Arm();
    EventCounter headshots(world, "Headshot");
    // A second opponent whose head sits by the middle of the player's shot at the enemy's
    // head (forced), off its line: the cast along the shot grazes it first.
    const glm::vec3 muzzle = player->MuzzleFlashSpawn()->position();
    const glm::vec3 middle = 0.5f * (muzzle + enemy->Head()->position());
    GameObject* go = world.Get<AssetDatabase>().Instantiate("shooters/shooter", glm::vec3(0.0f),
                                                            glm::quat(1, 0, 0, 0));
    ShooterController* other = go->GetComponent<ShooterController>();
    Frames(1);
    const glm::vec3 headOffset = other->Head()->position() - other->transform().position();
    Transform& spot = world.CreateGameObject("Spot")->transform();
    spot.SetPosition(middle - headOffset - glm::vec3(0.0f, 0.05f, 0.0f));
    other->ResetShooter(&spot);
    Frames(1);
    player->SetOtherOpposingShooters({other});
    player->SetForceHeadshot(true);
    player->SetActive(true, true);
    BulletController* b = player->LastBulletShot();
    ASSERT_NE(b, nullptr);
    const glm::vec3 aim = NormalizedOrZero(enemy->Head()->position() - b->transform().position());
    const glm::vec3 toHead =
        NormalizedOrZero(other->Head()->position() - b->transform().position());
    ASSERT_GT(Angle(aim, toHead), 0.3f) << "the grazed head is off the line";
    EXPECT_NEAR(glm::length(b->velocity - 30.0f * Lerp(aim, toHead, 0.6f)), 0.0f, 1e-3f);
    EXPECT_EQ(headshots.count(), 1);
    EXPECT_EQ(b->Opponents().size(), 2u);
}

TEST_F(ShooterFiring, AMovingShooterOrAPowerupWithoutHeadshotsSendsNoHeadshot) {
    Open(RegisterRecordingPowerup, RecordingPowerupFiles());
    Arm();
    enemy->SetStats(10000.0f,
                    4.0f);  // the player's shots fly into the enemy's head: it must live on
    enemy->ResetHealth();
    EventCounter headshots(world, "Headshot");
    player->SetForceHeadshot(true);
    const int shots = Shots(*player);
    player->SetMoving(true);
    player->SetActive(true, false);  // a walking shooter back in the fight
    player->Shoot();
    EXPECT_EQ(Count(shots), 1) << "it did fire";
    EXPECT_EQ(headshots.count(), 0);
    player->SetMoving(false);
    Seconds(0.3f);
    player->SetCurrentPowerup(Asset<PowerupAsset>("powerups/recorder"));
    auto* p = dynamic_cast<RecordingPowerup*>(player->PowerupBehaviour());
    ASSERT_NE(p, nullptr);
    p->detectHeadshots = false;
    player->Shoot();
    EXPECT_EQ(headshots.count(), 0);
    EXPECT_EQ(p->Count("OnShoot"), 1);
    // The hook belongs to the firing shooter: the enemy's headshots still count.
    enemy->SetForceHeadshot(true);
    enemy->SetActive(true, false);
    enemy->Shoot();
    EXPECT_EQ(headshots.count(), 1);
}

TEST_F(ShooterFiring, OnlyThePlayersShotsAnnounceAnExplosiveOnTheirWay) {
    Open();
    Arm();
    EventCounter explosive(world, "ExplosiveHit");
    // A crate tagged "Explosive" half way along the player's shot at the enemy's head.
    const glm::vec3 between =
        0.5f * (player->MuzzleFlashSpawn()->position() + enemy->Head()->position());
    GameObject* crate = world.CreateGameObject("Crate");
    crate->SetTag("Explosive");
    crate->transform().SetPosition(between);
    crate->AddComponent<Rigidbody>()->SetKinematic(true);
    crate->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    player->SetForceHeadshot(true);
    enemy->SetForceHeadshot(true);
    player->SetActive(true, true);
    EXPECT_EQ(explosive.count(), 1);
    ASSERT_EQ(explosive.sources.size(), 1u);
    EXPECT_EQ(explosive.sources.front().Get(), &player->LastBulletShot()->gameObject());
    // The enemy's shot at the player's head, through a crate half way along it.
    crate->transform().SetPosition(
        0.5f * (enemy->MuzzleFlashSpawn()->position() + player->Head()->position()));
    crate->GetComponent<Rigidbody>()->SetPosition(crate->transform().position());
    enemy->SetActive(true, false);
    enemy->Shoot();
    EXPECT_EQ(enemy->CanShoot(), false) << "it did fire";
    EXPECT_EQ(explosive.count(), 1) << "not for an enemy";
}

TEST_F(ShooterFiring, TheEnemysFirstShotWaitsHalfToAllOfItsLongestWait) {
    Open();
    Arm();
    const int shots = Shots(*enemy);
    enemy->SetActive(true, true);
    EXPECT_TRUE(enemy->HasPendingShot());
    Seconds(0.95f);
    EXPECT_EQ(Count(shots), 0) << "not before 0.5 x 2 s";
    ASSERT_TRUE(RunUntil([&] { return Count(shots) > 0; }, 1.1f)) << "by 2 s";
    EXPECT_TRUE(enemy->HasPendingShot()) << "each shot schedules the next";
    // Deactivation without shoot cancels the pending shot.
    enemy->SetActive(false, false);
    EXPECT_FALSE(enemy->HasPendingShot());
    const int before = Count(shots);
    enemy->SetActive(true, false);
    Seconds(4.5f);
    EXPECT_EQ(Count(shots), before);
}

TEST_F(ShooterFiring, AFrozenEnemyHoldsItsFireAndTriesAgainLater) {
    Open();
    Arm();
    const int shots = Shots(*enemy);
    enemy->SetMaxWaitTime(0.5f);
    enemy->SetIsFrozen(true);
    enemy->SetActive(true, true);
    Seconds(3.0f);
    EXPECT_EQ(Count(shots), 0);
    EXPECT_TRUE(enemy->HasPendingShot()) << "the schedule keeps going";
    enemy->SetIsFrozen(false);
    EXPECT_TRUE(RunUntil([&] { return Count(shots) > 0; }, 1.0f));
}

TEST_F(ShooterFiring, AnEnemyThatMayNotKillHoldsFireWhileItsGunPointsAtAHead) {
    Open();
    Arm();
    const int shots = Shots(*enemy);
    enemy->SetMaxWaitTime(0.3f);
    ShooterControllerTestAccess::SetCanKill(*enemy, false);
    // The player's head held straight in front of the enemy's muzzle, wherever the gun points;
    // the enemy's own body held still, so that a swinging leg cannot come between them.
    enemy->SetActive(true, true);
    for (PuppetMuscle* m : enemy->PuppetRig()->muscles()) m->rigidbody()->SetKinematic(true);
    auto pointBlank = [&] {
        const glm::vec3 muzzle = enemy->MuzzleFlashSpawn()->position();
        const glm::vec3 aim = NormalizedOrZero(enemy->GetAim());
        for (PuppetMuscle* m : player->PuppetRig()->muscles()) {
            if (m->group == MuscleGroup::Head) {
                m->rigidbody()->SetKinematic(true);
                m->rigidbody()->SetPosition(muzzle + 0.6f * aim);
            }
        }
    };
    // 0.6 s: the first check comes within 0.3 s and the retries every 0.15 to 0.3 s.
    for (int i = 0; i < 36; ++i) {
        pointBlank();
        ASSERT_TRUE(enemy->IsAimedAtHead(glm::vec3(0.0f), glm::vec3(0.0f), 0.1f)) << "frame " << i;
        Frames(1);
    }
    EXPECT_EQ(Count(shots), 0);
    EXPECT_TRUE(enemy->HasPendingShot()) << "it tries again after a fresh delay";
    ShooterControllerTestAccess::SetCanKill(*enemy, true);
    EXPECT_TRUE(RunUntil([&] { return Count(shots) > 0; }, 1.0f));
}

}  // namespace
}  // namespace duel::test
