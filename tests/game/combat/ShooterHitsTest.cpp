// Hits on shooters: the damage by the body part struck on real muscles, the reactions,
// the "may not kill" quarter, the onboarding floor, the health stages of a boss with its
// stumble and flight, defeat (once per death), ignored hits and the practice dummy.

#include <gtest/gtest.h>

#include "game/combat/TrajectoryLineController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundManager.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/rigidbody/CapsuleCollider.h"
#include "platform/rigidbody/Rigidbody.h"
#include "tests/game/combat/ShooterControllerTestAccess.h"
#include "tests/game/combat/ShooterTestParts.h"
#include "tests/game/combat/ShooterTestScene.h"

namespace duel::test {
namespace {

// Hits land on real ragdoll muscles of a scene with a player and an enemy, and the tests read the
// result back from health, animator flags, sounds, events and puppet state. One damager object,
// made by Start, serves every hit: Hit writes the firing shooter and the multiplier into it, looks
// up a muscle of the wanted group and passes its body to RegisterHit. Start must therefore come
// first in a test. Damage grows with the power of the struck shooter's opponent, so tests choose a
// strength by setting the other fighter's stats.
class ShooterHits : public ShooterTestScene {
  protected:
    void Start() {
        Open();
        Arm();
        GameObject* go = world.CreateGameObject("Damager");
        damager = go->AddComponent<TestDamager>();
    }
    // A hit on `target` by `by`'s damager, on its first muscle of `group`.
    void Hit(ShooterController& target, ShooterController& by, MuscleGroup group,
             float multiplier = 1.0f) {
        damager->shooter = &by;
        damager->multiplier = multiplier;
        PuppetMuscle* m = MuscleOf(target, group);
        // A failed ASSERT leaves only Hit, not the test that called it, so the test's later
        // expectations still run and may fail as a consequence.
        ASSERT_NE(m, nullptr);
        target.RegisterHit(m->rigidbody(), m->rigidbody()->position(), damager);
    }
    // Takes the first match in the rig's own order, so a group with several muscles, such as both
    // legs, yields the same one each time. Null means the rig has no muscle of that group.
    static PuppetMuscle* MuscleOf(ShooterController& s, MuscleGroup group) {
        for (PuppetMuscle* m : s.PuppetRig()->muscles()) {
            if (m->group == group) return m;
        }
        return nullptr;
    }

    TestDamager* damager = nullptr;
};

TEST_F(ShooterHits, DamageByBodyPartIsTheOpponentsPowerTimesThePartsFactor) {
    Start();
    struct Case {
        MuscleGroup group;
        float multiplier;
        int loss;
        const char* trigger;
    };
    // With the player's power of 10 a spine hit is 10 x 2.5 = 25; halved it is 12.5, cut to 12.
    // The leg at 0.01 would be 0.15, but a hit that counts costs at least 1.
    const Case cases[] = {
        {MuscleGroup::Head, 1, 100, "headHit"},       {MuscleGroup::Hips, 1, 20, "stomachHit"},
        {MuscleGroup::Spine, 1, 25, "stomachHit"},    {MuscleGroup::Hand, 1, 10, nullptr},
        {MuscleGroup::Leg, 1, 15, "kneeHit"},         {MuscleGroup::Foot, 1, 10, "kneeHit"},
        {MuscleGroup::Spine, 0.5f, 12, "stomachHit"}, {MuscleGroup::Leg, 0.01f, 1, "kneeHit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "group " << static_cast<int>(c.group) << " x" << c.multiplier);
        // The large maximum keeps the enemy alive through the head hit of 100, and refilling to
        // 10000 lets each loss be read as a plain difference.
        enemy->SetStats(10000.0f, 4.0f);
        enemy->ResetHealth();
        // Hips and Spine share a trigger, so the animator is rebound before each hit; a flag left
        // by the case before would otherwise satisfy the check.
        enemy->Animator()->Rebind();
        // The sound count runs on over the cases, so each one compares with the count just before
        // its own hit.
        const std::size_t impacts = world.Get<SoundManager>().CountOf("Body_Impact");
        Hit(*enemy, *player, c.group, c.multiplier);
        EXPECT_EQ(10000 - enemy->CurrentHealth(), c.loss);
        EXPECT_EQ(world.Get<SoundManager>().CountOf("Body_Impact"), impacts + 1);
        if (c.trigger != nullptr) {
            EXPECT_TRUE(enemy->Animator()->GetBool(c.trigger)) << c.trigger;
        }
        EXPECT_EQ(enemy->LastObjectDamagedBy(), &damager->gameObject());
    }
    EXPECT_GT(world.Get<SoundManager>().CountOf("Human_Male_Oof"), 0u) << "the character's voice";
    // The power is the hit shooter's opponent's, whoever fired: a third shooter of power
    // 50 hits the enemy as hard as the player (10) would.
    GameObject* other = world.Get<AssetDatabase>().Instantiate("shooters/shooter", {0, 0, 6},
                                                               glm::quat(1, 0, 0, 0));
    ShooterController* third = other->GetComponent<ShooterController>();
    // The foot factor is 1, so using the firing shooter's power would cost 50 instead of the 10
    // expected below.
    third->SetStats(100.0f, 50.0f);
    Frames(1);
    enemy->ResetHealth();
    Hit(*enemy, *third, MuscleGroup::Foot);
    EXPECT_EQ(10000 - enemy->CurrentHealth(), 10);
}

TEST_F(ShooterHits, AHeadHitKnocksTheHatOffAndAnArmHitDisarmsAnEnemy) {
    Start();
    // At the usual 100 health the head hit of 100 would be a defeat, which itself drops hat and
    // gun. With 10000 the losses below can only come from the hit reactions.
    enemy->SetStats(10000.0f, 4.0f);
    enemy->ResetHealth();
    // Activated without firing, so that the arm hit has an active state to end.
    enemy->SetActive(true, false);
    ASSERT_TRUE(enemy->HeadPropMuscle()->currentProp());
    Hit(*enemy, *player, MuscleGroup::Head);
    EXPECT_FALSE(enemy->HeadPropMuscle()->currentProp()) << "the hat falls";
    EXPECT_TRUE(enemy->HeadwearProp()->gameObject().GetComponent<Collider>()->enabled());
    Hit(*enemy, *player, MuscleGroup::Arm);
    EXPECT_FALSE(enemy->HasWeapon());
    EXPECT_FALSE(enemy->Active());
    EXPECT_TRUE(enemy->Animator()->GetBool("disarmed"));
    // The player keeps its gun when hit in the arm.
    player->SetStats(10000.0f, 10.0f);
    player->ResetHealth();
    Hit(*player, *enemy, MuscleGroup::Arm);
    EXPECT_TRUE(player->HasWeapon());
}

TEST_F(ShooterHits, AnOpponentThatMayNotKillTakesAQuarterAndTheOnboardingKeepsOne) {
    Start();
    player->SetCurrentHealth(30);
    ShooterControllerTestAccess::SetCanKill(*enemy, false);
    // 20 x 2 = 40 is more than the 30 left, so the blow counts as killing and is cut to 30 / 4 =
    // 7, leaving 23.
    enemy->SetStats(100.0f, 20.0f);  // a hip hit of 40
    Hit(*player, *enemy, MuscleGroup::Hips);
    EXPECT_EQ(player->CurrentHealth(), 30 - 7);
    EXPECT_TRUE(player->PuppetRig()->isAlive());

    // The right to kill has to be back before the floor is tried: otherwise the hit would be cut
    // to 23 / 4 = 5 and never be lethal.
    ShooterControllerTestAccess::SetCanKill(*enemy, true);
    ABTestManager::NoDeathOnboarding = true;
    player->BindCurrentLevel(SharedRef<int>(3));
    Hit(*player, *enemy, MuscleGroup::Hips);
    EXPECT_EQ(player->CurrentHealth(), 1) << "level 3: the lethal hit leaves 1";
    EXPECT_TRUE(player->PuppetRig()->isAlive());
    // The player enters this hit with the 1 health that the floor left, and the same 40 damage now
    // goes through.
    player->BindCurrentLevel(SharedRef<int>(5));
    EventCounter defeated(world, "ShooterDefeated");
    Hit(*player, *enemy, MuscleGroup::Hips);
    EXPECT_LE(player->CurrentHealth(), 0) << "level 5: the player dies";
    EXPECT_EQ(defeated.count(), 1);
}

TEST_F(ShooterHits, ABossStopsAtEachStageStumblesAndFlees) {
    Start();
    EventCounter fleeing(world, "ShooterFleeing");
    EventCounter defeated(world, "ShooterDefeated");
    enemy->SetActive(true, false);
    player->SetActive(true, false);
    // Two stages of 100 health give a single threshold at 50. From 80 the hit of 60 would end at
    // 20, so it passes the threshold and is held there.
    enemy->SetHealthStages(2);
    enemy->SetCurrentHealth(80);
    player->SetStats(100.0f, 24.0f);  // a spine hit of 60
    Hit(*enemy, *player, MuscleGroup::Spine);
    EXPECT_EQ(enemy->CurrentHealth(), 50) << "stops exactly at the threshold";
    EXPECT_TRUE(enemy->Stumbling());
    EXPECT_FALSE(enemy->Active());
    EXPECT_FALSE(player->Active()) << "both fighters pause";
    EXPECT_EQ(enemy->PuppetRig()->mode(), PuppetMode::Disabled);
    EXPECT_TRUE(enemy->Animator()->GetBool("stumble"));
    // Ignoring this hit matters: 50 is not above the threshold, so 50 - 60 would pass no stage and
    // defeat the boss in the middle of its stumble.
    Hit(*enemy, *player, MuscleGroup::Spine);
    EXPECT_EQ(enemy->CurrentHealth(), 50) << "a stumbling enemy takes nothing";
    // The two waits bracket the flight: nothing after 1.2 s, the event by 1.3 s.
    Seconds(1.2f);
    EXPECT_EQ(fleeing.count(), 0);
    Seconds(0.1f);
    EXPECT_EQ(fleeing.count(), 1);
    EXPECT_EQ(fleeing.sources.front().Get(), &enemy->gameObject());
    EXPECT_FALSE(enemy->Stumbling());
    EXPECT_TRUE(enemy->Moving()) << "walks away";
    EXPECT_EQ(defeated.count(), 0);

    // At 40 of 100 in two stages a hit of 60 kills: the only threshold is behind it.
    enemy->SetMoving(false);
    enemy->SetCurrentHealth(40);
    Hit(*enemy, *player, MuscleGroup::Spine);
    EXPECT_EQ(enemy->CurrentHealth(), 0) << "-20, then the defeat sets 0";
    EXPECT_FALSE(enemy->Stumbling());
    EXPECT_EQ(defeated.count(), 1);
    EXPECT_TRUE(enemy->HasWeapon()) << "a boss with stages keeps its gun in its fall";
}

TEST_F(ShooterHits, ThreeStagesEndAtZeroWithoutAStumble) {
    Start();
    // Steps of 100 / 3 in single precision leave a third threshold a hair above 0. The hit takes
    // 20 to -20 and passes it; the health there truncates to 0, and this last stage counts as a
    // real defeat and not as a stumble.
    enemy->SetHealthStages(3);
    enemy->SetCurrentHealth(20);
    player->SetStats(100.0f, 16.0f);  // a spine hit of 40
    EventCounter defeated(world, "ShooterDefeated");
    Hit(*enemy, *player, MuscleGroup::Spine);
    EXPECT_EQ(enemy->CurrentHealth(), 0) << "stopped at the third threshold, just above 0";
    EXPECT_FALSE(enemy->Stumbling());
    EXPECT_EQ(defeated.count(), 1);
}

TEST_F(ShooterHits, ADefeatIsAnnouncedOnceAndTheBodyGoesLimp) {
    Start();
    EventCounter defeated(world, "ShooterDefeated");
    enemy->SetActive(true, false);
    enemy->DoDie();
    // The second call finds the shooter already dead and must not raise the event again; listeners
    // would otherwise count two defeats for one death.
    enemy->DoDie();
    EXPECT_EQ(defeated.count(), 1);
    EXPECT_EQ(enemy->PuppetRig()->state(), PuppetState::Dead);
    EXPECT_EQ(enemy->CurrentHealth(), 0);
    EXPECT_FALSE(enemy->HasWeapon()) << "an enemy without stages drops its gun";
    EXPECT_TRUE(enemy->TrajectoryLine()->IsHidden());
    EXPECT_FALSE(enemy->HeadPropMuscle()->currentProp());
    // The height is taken before any time passes, so the drop measured after two seconds is the
    // fall of the limp body.
    const float hips = enemy->PuppetRig()->muscles().front()->rigidbody()->position().y;
    Seconds(2.0f);
    EXPECT_LT(enemy->PuppetRig()->muscles().front()->rigidbody()->position().y, hips - 0.4f)
        << "it falls";
}

TEST_F(ShooterHits, HitsThatDoNotCountAreIgnored) {
    Start();
    // The checks stand once at the end for all four hits: any one that counted would leave a lower
    // health, another impact sound or a recorded object.
    const std::size_t impacts = world.Get<SoundManager>().CountOf("Body_Impact");
    // A body that is none of the shooter's muscles.
    damager->shooter = player;
    // Called directly because Hit only picks muscles of its own target. The player still has
    // health here, so the foreign body is the only ground for ignoring the hit.
    enemy->RegisterHit(player->PuppetRig()->muscles().front()->rigidbody(), glm::vec3(0.0f),
                       damager);
    // The shooter's own object.
    Hit(*enemy, *enemy, MuscleGroup::Head);
    // Nobody's object.
    damager->shooter = nullptr;
    PuppetMuscle* head = MuscleOf(*enemy, MuscleGroup::Head);
    // Also direct, since Hit takes the firing shooter by reference and cannot express none.
    enemy->RegisterHit(head->rigidbody(), glm::vec3(0.0f), damager);
    // A defeated shooter's object.
    player->SetCurrentHealth(0);
    Hit(*enemy, *player, MuscleGroup::Head);
    EXPECT_EQ(enemy->CurrentHealth(), 100);
    EXPECT_EQ(world.Get<SoundManager>().CountOf("Body_Impact"), impacts);
    EXPECT_EQ(enemy->LastObjectDamagedBy(), nullptr);
}

TEST_F(ShooterHits, ADefeatedDummyFallsAsAPhysicalBody) {
    Start();
    enemy->SetIsDummy(true);
    EXPECT_FALSE(enemy->GetCanKill());
    EXPECT_TRUE(enemy->Dummy()->activeSelf());
    EXPECT_FALSE(enemy->ShooterMesh()->activeSelf());
    // The reset puts the dummy in its standing state: a kinematic body without collisions, which
    // the defeat below must turn round.
    enemy->ResetShooter(&world.Find("EnemySpawn")->transform());
    Rigidbody* body = enemy->DummyBody();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->detectCollisions());
    EXPECT_FALSE(enemy->Dummy()->GetComponent<CapsuleCollider>()->enabled());
    std::vector<std::string> spawned;
    // Connected after the reset, so the list holds just what the hit spawns; comparing the whole
    // list also rules out a second effect.
    Connection c = world.Get<ObjectPool>().spawned.Connect(
        [&](GameObject& go) { spawned.push_back(go.name()); });
    Hit(*enemy, *player, MuscleGroup::Head);
    EXPECT_LE(enemy->CurrentHealth(), 0);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->detectCollisions());
    EXPECT_TRUE(enemy->Dummy()->GetComponent<CapsuleCollider>()->enabled());
    EXPECT_EQ(spawned, std::vector<std::string>{"DummyImpact"})
        << "the dummy's impact, and not the usual one";
    // The player does not shoot as a dummy either.
    player->SetIsDummy(true);
    // Activation is asked for on purpose: being a dummy must bar shooting even then.
    player->SetActive(true, false);
    EXPECT_FALSE(player->AbleToShoot());
}

}  // namespace
}  // namespace duel::test
