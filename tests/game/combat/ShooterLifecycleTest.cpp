// The shooter's life: the first frame, reset, activation, health and its integer view,
// walking and turning, the dance, freezing, one-of-a-kind effects and the powerup's
// assignment.

#include <gtest/gtest.h>

#include "game/combat/DespawnMe.h"
#include "game/data/PowerupAsset.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundManager.h"
#include "platform/math/Vector.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/rigidbody/Rigidbody.h"
#include "tests/game/combat/ShooterControllerTestAccess.h"
#include "tests/game/combat/ShooterTestParts.h"
#include "tests/game/combat/ShooterTestScene.h"

namespace duel::test {
namespace {

// The tests drive one shooter, or a pair, through the states of a round and check that each change
// carries its side effects along: activation, puppet mode, animator flags, health, effects and
// powerup hooks. A test opens the stage first, and most then call Arm before touching the
// shooters. Some changes show within the call, such as a shot on activation or a restarted effect;
// turning, the dance and the ragdoll's recovery need simulated time, so those tests step the world
// and look before and after the expected moment.
class ShooterLifecycle : public ShooterTestScene {
  protected:
    void OpenWithPowerup() { Open(RegisterRecordingPowerup, RecordingPowerupFiles()); }
    // Needs the stage from OpenWithPowerup, which registers the recorder and supplies its files.
    // The result is null if the shooter ended up with no behaviour or with one of another type.
    RecordingPowerup* Give(ShooterController& s) {
        s.SetCurrentPowerup(Asset<PowerupAsset>("powerups/recorder"));
        return dynamic_cast<RecordingPowerup*>(s.PowerupBehaviour());
    }
};

TEST_F(ShooterLifecycle, TheFirstFrameStartsInactiveWithTheTagsSaying) {
    Open();
    Arm();
    EXPECT_TRUE(player->IsPlayer());
    EXPECT_FALSE(enemy->IsPlayer());
    EXPECT_FALSE(player->Active());
    EXPECT_TRUE(player->GetCanKill());
    EXPECT_FLOAT_EQ(player->GetShotWaitTimeMultiplier(), 1.0f);
    EXPECT_TRUE(player->HasWeapon());
    ASSERT_NE(player->TrajectoryLine(), nullptr);
    EXPECT_TRUE(player->TrajectoryLine()->IsHidden());
    EXPECT_EQ(player->CurrentHealth(), 100);
    EXPECT_TRUE(player->PuppetRig()->isAlive());
}

TEST_F(ShooterLifecycle, CurrentHealthRoundsToTheNearestWithHalvesToEven) {
    Open();
    // Halves go to the even neighbour: 2.5 reads 2 but 3.5 reads 4, where rounding away from zero
    // would give 3 and 4. The 2.49 and 99.5 cases rule out rounding up and plain truncation.
    const std::pair<float, int> cases[] = {{2.5f, 2},  {3.5f, 4},   {2.49f, 2},
                                           {-0.5f, 0}, {-1.5f, -2}, {99.5f, 100}};
    for (const auto& [stored, read] : cases) {
        // The health as the health bars' shared values hold it.
        player->SetSOHealthVariables(SharedRef<float>(stored), SharedRef<float>(100.0f),
                                     SharedRef<float>(1.0f));
        EXPECT_EQ(player->CurrentHealth(), read) << stored;
    }
    // Writing the integer must reach the stored float too, not just the rounded view.
    player->SetCurrentHealth(7);
    EXPECT_FLOAT_EQ(player->Health(), 7.0f);
}

TEST_F(ShooterLifecycle, ActivatingThePlayerWithShootFiresOneShotAtOnce) {
    Open();
    Arm();
    int shots = 0;
    Connection c = player->OnShotFired([&] { ++shots; });
    // The second argument asks for a shot. It has to be fired inside this call, as no frame runs
    // before the count is checked.
    player->SetActive(true, true);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(player->Active());
    EXPECT_FALSE(player->CanShoot()) << "the cooldown runs";
    EXPECT_EQ(BulletsInFlight(player), 1);
    // Further frames show that the same request is not served a second time by the regular update.
    Frames(2);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(player->TrajectoryLine()->turnedOn);
}

TEST_F(ShooterLifecycle, AShooterWithoutHealthCannotBeActivated) {
    Open();
    Arm();
    player->SetCurrentHealth(0);
    int shots = 0;
    Connection c = player->OnShotFired([&] { ++shots; });
    // With no health the whole request is refused: neither the active state nor the shot that goes
    // with it may come through.
    player->SetActive(true, true);
    EXPECT_FALSE(player->Active());
    EXPECT_FALSE(player->CanShoot());
    EXPECT_EQ(shots, 0);
}

TEST_F(ShooterLifecycle, ResetPutsTheShooterBackAtItsSpawnFullAndAlive) {
    Open();
    Arm();
    // Stages, the right to kill and life itself are all moved off their defaults, so that each
    // check after the reset proves something was restored.
    player->SetHealthStages(3);
    ShooterControllerTestAccess::SetCanKill(*player, false);
    player->DoDie();
    // Gives the limp body time to fall, so the reset has a displaced ragdoll to bring back to the
    // spawn point.
    Seconds(0.5f);
    Transform& spawn = world.Find("PlayerSpawn")->transform();
    player->ResetShooter(&spawn);
    Frames(2);
    EXPECT_EQ(player->CurrentHealth(), 100);
    EXPECT_TRUE(player->PuppetRig()->isAlive());
    EXPECT_EQ(player->PuppetRig()->mode(), PuppetMode::Active);
    EXPECT_TRUE(player->GetCanKill());
    EXPECT_EQ(player->HealthStages(), 1);
    EXPECT_EQ(player->CachedSpawnPoint(), &spawn);
    EXPECT_LT(Distance(player->transform().position(), spawn.position()), 0.01f);
    // Revive goes back to the cached spawn point with the smaller of maximum and the health given.
    player->DoDie();
    player->Revive(30.0f);
    EXPECT_EQ(player->CurrentHealth(), 30);
    // This time the shooter is alive at 30. The health given is capped at the maximum: min(500,
    // 100) = 100.
    player->Revive(500.0f);
    EXPECT_EQ(player->CurrentHealth(), 100);
}

TEST_F(ShooterLifecycle, WalkingDeactivatesAndStoppingActivatesAgain) {
    Open();
    Arm();
    // Walking must switch an active shooter off and stopping must switch it on again, so the test
    // starts from active.
    player->SetActive(true, false);
    player->SetMoving(true);
    EXPECT_TRUE(player->Moving());
    EXPECT_FALSE(player->Active());
    EXPECT_TRUE(player->Animator()->GetBool("run"));
    // Root motion is off while walking and on again after the stop, and the puppet follows the
    // same pattern: kinematic on the way, active once standing.
    EXPECT_FALSE(player->Animator()->applyRootMotion);
    EXPECT_EQ(player->PuppetRig()->mode(), PuppetMode::Kinematic);
    player->StopMoving(glm::vec3(0.0f));
    EXPECT_FALSE(player->Moving());
    EXPECT_TRUE(player->Active());
    EXPECT_FALSE(player->Animator()->GetBool("run"));
    EXPECT_TRUE(player->Animator()->applyRootMotion);
    EXPECT_EQ(player->PuppetRig()->mode(), PuppetMode::Active);
}

TEST_F(ShooterLifecycle, TurningToTheOpponentTakesHalfASecondAndThenActivates) {
    Open();
    Arm();
    enemy->transform().SetRotation(glm::quat(1, 0, 0, 0));  // faces +z, away from the player
    enemy->LookAtOpponent(true, false, true);
    EXPECT_FALSE(enemy->Active());
    // The samples fall on both sides of the half second: 0.25 s is midway, and 0.25 + 0.35 = 0.6 s
    // is past the end. The puppet is disabled in between and must be active again together with
    // the shooter.
    Seconds(0.25f);
    EXPECT_FALSE(enemy->Active()) << "still turning";
    EXPECT_EQ(enemy->PuppetRig()->mode(), PuppetMode::Disabled);
    Seconds(0.35f);
    EXPECT_TRUE(enemy->Active());
    EXPECT_EQ(enemy->PuppetRig()->mode(), PuppetMode::Active);
    // A dot product above 0.99 allows about 8 degrees of error from the direction to the player.
    EXPECT_GT(glm::dot(enemy->transform().forward(), glm::vec3(-1, 0, 0)), 0.99f)
        << "faces the player";
}

// The arm's swing reset as a turn begins: when no physics step falls between the two
// (one frame in six at 60 frames to 50 steps a second), the ragdoll starts over while the
// turn holds it disabled. Once the turn ends it stands as before (it used to sink into a
// crouch it never left, the gun arm hanging behind it). Tried at each frame of the rhythm.
TEST_F(ShooterLifecycle, ARagdollStartedOverDuringATurnStandsOnceTheTurnEnds) {
    Open();
    Arm();
    Seconds(0.5f);
    for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        enemy->transform().SetRotation(glm::quat(1, 0, 0, 0));
        // This one frame shifts the rhythm. The 2.5 s below are 150 frames, or 25 full rounds of
        // six, so without it each pass would meet the physics steps at the same phase.
        Frames(1);
        // Nothing may advance the world between this call and the turn, or the ragdoll could start
        // over before it is disabled.
        enemy->ResetArmSwing();
        enemy->LookAtOpponent(true, false, true);
        // The turn takes half a second, which leaves about two seconds for a ragdoll that does not
        // recover to sink visibly.
        Seconds(2.5f);
        ASSERT_EQ(enemy->PuppetRig()->mode(), PuppetMode::Active);
        for (PuppetMuscle* m : enemy->PuppetRig()->muscles()) {
            const std::string& name = m->gameObject().name();
            // Just the trunk and the legs are judged; other muscles, such as the arms, need not be
            // upright in a sound stance.
            if (name != "Hips" && name != "Spine" && name != "Chest" &&
                name.find("Leg") == std::string::npos)
                continue;
            // The y of the muscle's rotated up axis is the cosine of its lean, so the limit of 15
            // degrees means at least about 0.966.
            const glm::vec3 up = m->rigidbody()->rotation() * glm::vec3(0, 1, 0);
            EXPECT_GT(up.y, std::cos(glm::radians(15.0f))) << name << " leans";
        }
    }
}

TEST_F(ShooterLifecycle, TheDanceNeedsMoreThan45PercentOfTheMaximumHealth) {
    Open();
    Arm();
    // The comparison is strict: 45 of 100 is refused, and 46 below is the first whole value that
    // dances.
    player->SetCurrentHealth(45);
    player->DoDance(0.0f);
    Seconds(0.3f);
    EXPECT_FALSE(player->Animator()->GetBool("victorious")) << "exactly 45 % does not dance";
    EXPECT_EQ(player->PuppetRig()->mode(), PuppetMode::Active);

    player->SetActive(true, false);
    player->SetCurrentHealth(46);
    // Remembered because the dance replaces the blend time for a moment and has to put this value
    // back.
    const float blendTime = player->PuppetRig()->BlendTime();
    player->DoDance(0.2f);
    Seconds(0.1f);
    EXPECT_FALSE(player->Animator()->GetBool("victorious")) << "waits its delay";
    // Now 0.25 s in, some 0.05 s after the dance began at 0.2 s, so the short blend time is still
    // set. The next wait reaches 0.4 s, well past its 0.1 s.
    Seconds(0.15f);
    EXPECT_TRUE(player->Animator()->GetBool("victorious"));
    EXPECT_FALSE(player->Active());
    EXPECT_EQ(player->PuppetRig()->mode(), PuppetMode::Kinematic);
    EXPECT_FLOAT_EQ(player->PuppetRig()->BlendTime(), 0.1f);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(player->PuppetRig()->BlendTime(), blendTime) << "restored after 0.1 s";
    // The count covers the whole test, so it also shows that the refused dance made no cheer.
    EXPECT_EQ(world.Get<SoundManager>().CountOf("Spoken_Human_Male"), 1u) << "the player cheers";
}

TEST_F(ShooterLifecycle, FreezingCountsAndHoldsTheBodyWhileAboveZero) {
    Open();
    Arm();
    // True only if every muscle has its rotation frozen; a false result means that at least one is
    // free, not that all are.
    auto rotationsFrozen = [&] {
        for (PuppetMuscle* m : enemy->PuppetRig()->muscles()) {
            if (!HasAll(m->rigidbody()->constraints(), RigidbodyConstraints::FreezeRotation))
                return false;
        }
        return true;
    };
    // If the count fell to -1 here, the next freeze would only bring it back to 0 and not hold the
    // body.
    enemy->SetIsFrozen(false);
    EXPECT_EQ(enemy->FrozenCounter(), 0) << "unfreezing an unfrozen shooter stays at 0";
    EXPECT_FALSE(enemy->IsFrozen());
    EXPECT_FLOAT_EQ(enemy->Animator()->speed, 1.0f);
    enemy->SetIsFrozen(true);
    enemy->SetIsFrozen(true);
    // Two freezes less one leave 1: an effect that ends must not release a body which another
    // still holds.
    enemy->SetIsFrozen(false);
    EXPECT_EQ(enemy->FrozenCounter(), 1);
    EXPECT_TRUE(enemy->IsFrozen());
    EXPECT_FLOAT_EQ(enemy->Animator()->speed, 0.0f);
    EXPECT_TRUE(rotationsFrozen());
    enemy->SetIsFrozen(false);
    EXPECT_FALSE(enemy->IsFrozen());
    EXPECT_FLOAT_EQ(enemy->Animator()->speed, 1.0f);
    EXPECT_FALSE(rotationsFrozen());
    // Defeat resets the count.
    enemy->SetIsFrozen(true);
    // Two freezes are outstanding, so the 0 after the defeat is a true reset and not a step down
    // to 1. The body must be free to go limp.
    enemy->SetIsFrozen(true);
    enemy->DoDie();
    EXPECT_EQ(enemy->FrozenCounter(), 0);
    EXPECT_FALSE(rotationsFrozen());
}

TEST_F(ShooterLifecycle, AOneOfAKindEffectIsRestartedNotDoubled) {
    Open();
    Arm();
    TemplateRef fx = world.Get<AssetDatabase>().FindTemplate("effects/bulletImpact");
    player->PlayUniqueFX(fx, 2.0f);
    despawnMe* first = player->CurrentUniqueFX().at(fx.name()).Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->deathtimer, 2.0f);
    EXPECT_TRUE(first->transform().IsChildOf(player->transform()));
    // Lets the effect's timer run to about a second, so that the value under 0.1 below can only
    // come from a restart.
    Seconds(1.0f);
    player->PlayUniqueFX(fx, 3.0f);
    EXPECT_EQ(player->CurrentUniqueFX().at(fx.name()).Get(), first) << "the same effect, restarted";
    // The new lifetime replaces the old one; neither the old 2 s nor what was left of it is added.
    EXPECT_FLOAT_EQ(first->deathtimer, 3.0f);
    EXPECT_LT(first->timer, 0.1f);
    // Cancelling switches the effect's object off and drops its entry by template name.
    player->CancelUniqueFX(fx);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(player->CurrentUniqueFX().count(fx.name()), 0u);
}

TEST_F(ShooterLifecycle, APowerupIsUnsetBeforeTheNextIsSet) {
    OpenWithPowerup();
    Arm();
    RecordingPowerup* p = Give(*player);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Shooter(), player);
    EXPECT_EQ(p->calls, std::vector<std::string>{"OnSet"});
    Give(*player);  // the same asset again: Unset, then OnSet, on the one component
    EXPECT_EQ(p->calls, (std::vector<std::string>{"OnSet", "Unset", "OnSet"}));
    // One component serves every shooter given the asset: the last one assigned.
    EXPECT_EQ(Give(*enemy), p);
    EXPECT_EQ(p->Shooter(), enemy);
    // The player's removal calls Unset on the component it shares with the enemy. The enemy keeps
    // its own assignment, which the hook checks at the end depend on.
    player->SetCurrentPowerup(nullptr);
    EXPECT_EQ(p->calls.back(), "Unset");
    EXPECT_EQ(player->CurrentPowerup(), nullptr);
    EXPECT_EQ(player->PowerupBehaviour(), nullptr);
    // Taken after the removal, so a stray Unset or OnSet for an empty slot would show as a longer
    // list.
    const std::size_t before = p->calls.size();
    player->SetCurrentPowerup(nullptr);
    EXPECT_EQ(p->calls.size(), before) << "none to none calls nothing";

    // The hooks of activation and reset.
    enemy->SetActive(true, false);
    EXPECT_EQ(p->calls.back(), "OnSetActive 10");
    enemy->ResetShooter(enemy->CachedSpawnPoint());
    EXPECT_EQ(p->calls.back(), "Reset");
}

}  // namespace
}  // namespace duel::test
