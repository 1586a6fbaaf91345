// Shootable targets: health and drops over a target's hits, the one defeat event, how
// it breaks (hidden, destroyed, debris or an effect), deflecting and ending bullets,
// whose shots it ignores, the interactive switch and the safe zone.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/data/ABTestManager.h"
#include "game/targets/CurrencyDropItem.h"
#include "game/targets/DestroyedChunksController.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/rigidbody/BoxCollider.h"
#include "tests/game/targets/TargetTestScene.h"

namespace duel::test {
namespace {

// Adds a direct way to hit a target and a count of live coins. Spawned() grows with each spawn
// until a test clears it, while CoinsOut() falls again as coins go back to the pool.
class ShootableTargets : public TargetTestScene {
  protected:
    // The switches are static and outlive the test's world, so a value set by one test would carry
    // over into the next. gtest runs this after a failed ASSERT too.
    void TearDown() override { ABTestManager::ResetSwitches(); }

    // Hands the target one hit at its own centre, without physics. One call is one hit, so health
    // and coins can be counted exactly.
    void Hit(ShootableTargetController* target, TestDamager* by) {
        target->RegisterHit(target->physicsBody.Get(), target->transform().position(), by);
    }
    // Coins out of the pool now.
    int CoinsOut() {
        int n = 0;
        for (CurrencyDropItem* c : world.FindObjectsOfType<CurrencyDropItem>())
            n += pool.IsSpawned(&c->gameObject()) ? 1 : 0;
        return n;
    }
};

// PlaceTarget's template sets no health or drop counts, so the numbers here are the controller's
// defaults.
TEST_F(ShootableTargets, DefaultsTakeTenHitsDroppingTenCoinsAHitAndFiftyOnTheLast) {
    ShootableTargetController* target = PlaceTarget({0, 5, 0});
    ShooterController* player = StandInShooter("Player", {-4, 1, 0});
    EventCounter defeated(world, "ShooterDefeated");
    Frames(1);
    ASSERT_EQ(target->CurrentHealth(), 100);
    TestDamager* hitter = Hitter(player);
    for (int hit = 1; hit <= 9; ++hit) {
        Hit(target, hitter);
        EXPECT_EQ(target->CurrentHealth(), 100 - 10 * hit);
        EXPECT_EQ(Spawned("Coin"), 10 * hit) << "hit " << hit;
    }
    EXPECT_EQ(defeated.count(), 0);
    Hit(target, hitter);
    EXPECT_EQ(target->CurrentHealth(), 0);
    // Nine hits at 10 coins make 90, and the last one drops 50 in place of 10: 90 + 50 = 140.
    EXPECT_EQ(Spawned("Coin"), 140);
    EXPECT_TRUE(target->allItemsDropped);
    ASSERT_EQ(defeated.count(), 1);
    EXPECT_EQ(defeated.sources[0].Get(), &target->gameObject());

    // At 0 it stays at 0, drops nothing more and is defeated only once.
    Hit(target, hitter);
    EXPECT_EQ(target->CurrentHealth(), 0);
    EXPECT_EQ(Spawned("Coin"), 140);
    EXPECT_EQ(defeated.count(), 1);
    // Every hit ended the hitter, took it as owner and spawned the impact.
    EXPECT_EQ(hitter->despawns, 11);
    EXPECT_EQ(target->Shooter(), player);
    EXPECT_EQ(Spawned("Impact"), 11);
}

TEST_F(ShootableTargets, DropsStopAfterMaxDropTimes) {
    struct Case {
        int maxDropTimes;
        int hits;
        int coins;
    };
    // With a cap of 3, five hits pay 3 * 10 = 30. With a cap of 1, the tenth hit brings health to
    // 0 but its 50 coins are not paid. A cap of 12 is not reached in ten hits, so the full 90 + 50
    // falls.
    for (const Case c : {Case{3, 5, 30}, Case{1, 10, 10}, Case{0, 2, 0}, Case{12, 10, 140}}) {
        SCOPED_TRACE(c.maxDropTimes);
        // The cases share one world and one tally, so the coins of the case before must be
        // cleared.
        spawned.clear();
        ShootableTargetController* target = PlaceTarget({0, 5, 0});
        target->maxDropTimes = c.maxDropTimes;
        target->onlyTarget = false;
        Frames(1);
        TestDamager* hitter = Hitter(StandInShooter("Player", {-4, 1, 0}));
        for (int i = 0; i < c.hits; ++i) Hit(target, hitter);
        EXPECT_EQ(Spawned("Coin"), c.coins);
        EXPECT_EQ(target->currentTimesDropped, std::min(c.hits, c.maxDropTimes));
        // Holds for either reason to stop: the cap is reached (even a cap of 0), or health has run
        // out below the cap, as with 10 drops of 12.
        EXPECT_TRUE(target->allItemsDropped);
    }
}

TEST_F(ShootableTargets, DropsAreTossedWithoutAnyPositivePushAndPayIntoTheReward) {
    ShootableTargetController* target = PlaceTarget({0, 20, 0});
    // Set before the first frame. One hit then gives 40 coins, enough to judge the random toss.
    target->dropItemsPerHit = 40;
    Frames(1);
    Hit(target, Hitter(StandInShooter("Player", {-4, 1, 0})));
    std::vector<Rigidbody*> coins;
    for (CurrencyDropItem* c : world.FindObjectsOfType<CurrencyDropItem>())
        coins.push_back(c->rigidBody.Get());
    ASSERT_EQ(coins.size(), 40u);
    Frames(1);
    int pushedBack = 0;
    for (Rigidbody* coin : coins) {
        const glm::vec3 v = coin->velocity();
        EXPECT_LE(v.x, 0.0f);
        EXPECT_LE(v.z, 0.0f);
        EXPECT_LE(v.y, 0.0f);
        EXPECT_GE(coin->mass(), 0.1f);
        EXPECT_LE(coin->mass(), 2.0f);
        pushedBack += v.z < 0.0f ? 1 : 0;
    }
    // About half draw a push on each axis.
    EXPECT_GT(pushedBack, 5);
    EXPECT_LT(pushedBack, 35);
    // No camera: they are collected where they lie, 5 each, after their toss and flight.
    EXPECT_TRUE(RunUntil([&] { return CoinsOut() == 0; }, 200));
    // Reward starts at 0 in the test's vars, so it holds just what these coins paid: 200.
    EXPECT_FLOAT_EQ(Reward(), 40 * 5.0f);
}

TEST_F(ShootableTargets, HiddenTargetsIgnoreHitsAndDestroyedOnesGoAtTheNextUpdate) {
    ShootableTargetController* hiding = PlaceTarget({0, 5, 0});
    hiding->hideInsteadOfDestroy = true;
    // One default hit takes 10, so a target starting with 10 is finished by its first hit.
    hiding->startingHealth = 10;
    ShootableTargetController* going = PlaceTarget({3, 5, 0});
    going->destroy = true;
    going->startingHealth = 10;
    going->onlyTarget = false;
    Frames(1);
    TestDamager* hitter = Hitter(StandInShooter("Player", {-4, 1, 0}));
    Hit(hiding, hitter);
    EXPECT_TRUE(hiding->hidden);
    EXPECT_FALSE(hiding->gameObject().GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(hiding->gameObject().GetComponent<BoxCollider>()->enabled());
    const int impacts = Spawned("Impact");
    Hit(hiding, hitter);
    // Once hidden, the target turns the hit away before any effect: no new impact, and the hitter
    // is not ended a second time.
    EXPECT_EQ(Spawned("Impact"), impacts);
    EXPECT_EQ(hitter->despawns, 1);

    // A Ref turns false when its object is destroyed, so it can be asked after the target has
    // gone, where a plain pointer could not.
    Ref<GameObject> gone(&going->gameObject());
    Hit(going, hitter);
    EXPECT_TRUE(gone);  // the rest of the hit still ran on it
    // Each target's first hit was also its last, so each dropped the 50 of a last hit and no 10
    // before it. The second hit on the hidden one added nothing.
    EXPECT_EQ(Spawned("Coin"), 50 + 50);
    Frames(2);
    EXPECT_FALSE(gone);
}

TEST_F(ShootableTargets, DebrisIsANewScaledInstanceAndOtherEffectsComeFromThePool) {
    ShootableTargetController* crate = PlaceTarget({0, 5, 0});
    // A scale other than 1 shows that the debris takes over the target's scale, checked at the end
    // along with its position.
    crate->transform().SetLocalScale(glm::vec3(2.0f));
    crate->impactOnDestroy = Template("debris");
    crate->startingHealth = 10;
    ShootableTargetController* bottle = PlaceTarget({3, 5, 0});
    bottle->impactOnDestroy = Template("breakEffect");
    bottle->startingHealth = 10;
    Frames(1);
    TestDamager* hitter = Hitter(StandInShooter("Player", {-4, 1, 0}));
    Hit(crate, hitter);
    Hit(bottle, hitter);
    // The tally hears only the pool's spawns, so 0 here means that the debris did not come from
    // the pool. It has to be found by its component instead.
    EXPECT_EQ(Spawned("Debris"), 0);
    EXPECT_EQ(Spawned("BreakEffect"), 1);
    DestroyedChunksController* debris = world.FindObjectOfType<DestroyedChunksController>();
    ASSERT_NE(debris, nullptr);
    EXPECT_FALSE(pool.IsSpawned(&debris->gameObject()));
    EXPECT_EQ(debris->transform().position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(debris->transform().localScale(), glm::vec3(2.0f));
}

TEST_F(ShootableTargets, ABulletEndsOnTheTargetAndTheSlowMotionWithIt) {
    ShootableTargetController* target = PlaceTarget({3, 1, 0});
    ShooterController* player = StandInShooter("Player", {-4, 1, 0});
    EventCounter endSlowMotion(world, "EndSlowMotion");
    Frames(1);
    // The target's near face is at 3 - 0.3 = 2.7, about 0.09 s away at 30 units a second, so 30
    // frames (0.5 s) are ample.
    BulletController* bullet = Fire({0, 1, 0}, {30, 0, 0}, player);
    Ref<GameObject> bulletObject(&bullet->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !pool.IsSpawned(bulletObject.Get()); }, 30));
    EXPECT_EQ(target->CurrentHealth(), 90);
    ASSERT_EQ(endSlowMotion.count(), 1);
    EXPECT_EQ(endSlowMotion.sources[0].Get(), bulletObject.Get());
    // Pushed along the shot by the bullet's velocity times forcePerHit over the next
    // step: 30 N on 2 kg for 0.02 s.
    ASSERT_TRUE(RunUntil([&] { return target->physicsBody->velocity().x > 0.0f; }, 3));
    // A frame of 1/60 s is shorter than the fixed step of 0.02 s, so some frames run no step. That
    // is why the wait above allows three frames for the push to show.
    EXPECT_NEAR(target->physicsBody->velocity().x, 0.3f, 1e-3f);
}

TEST_F(ShootableTargets, ADeflectingTargetMirrorsABulletOnceAndLetsItFlyOn) {
    ShootableTargetController* target = PlaceTarget({3, 1, 0});
    target->deflectIfBullet = true;
    ShooterController* player = StandInShooter("Player", {-4, 1, 0});
    EventCounter endSlowMotion(world, "EndSlowMotion");
    Frames(1);
    // The bullet climbs 0.27 on its way to the near face and meets it at y = 0.87, within the
    // target's 0.7 to 1.3. Without this slant there would be no vertical speed to mirror.
    BulletController* bullet = Fire({0, 0.6f, 0}, {30, 3, 0}, player);
    ASSERT_TRUE(RunUntil([&] { return target->CurrentHealth() < 100; }, 30));
    EXPECT_EQ(bullet->Velocity(), glm::vec3(30, -3, 0));
    EXPECT_EQ(target->lastDeflectedBullet.Get(), bullet);
    EXPECT_TRUE(pool.IsSpawned(&bullet->gameObject()));
    EXPECT_EQ(endSlowMotion.count(), 0);
    // The same bullet again (still inside, say) is not turned back a second time.
    target->RegisterHit(target->physicsBody.Get(), target->transform().position(), bullet);
    // A second mirroring would bring y back to 3. Only the turning is held back, not the damage:
    // health goes on from 90 to 80.
    EXPECT_EQ(bullet->Velocity(), glm::vec3(30, -3, 0));
    EXPECT_EQ(target->CurrentHealth(), 80);
}

TEST_F(ShootableTargets, IgnoresTheOpponentsShotsWhenToldTo) {
    ShootableTargetController* target = PlaceTarget({0, 5, 0});
    target->ignoreOpponentShots = true;
    ShooterController* enemy = StandInShooter("Enemy", {4, 1, 0});
    ShooterController* player = StandInShooter("Player", {-4, 1, 0});
    Frames(1);
    // The "Opponent" it looked up on its first frame (a stand-in is not active to be found).
    target->opponent = &enemy->gameObject();
    TestDamager* byEnemy = Hitter(enemy);
    Hit(target, byEnemy);
    EXPECT_EQ(target->CurrentHealth(), 100);
    // An ignored shot is not used up either: its damager is left as it was.
    EXPECT_EQ(byEnemy->despawns, 0);
    Hit(target, Hitter(player));
    EXPECT_EQ(target->CurrentHealth(), 90);
}

TEST_F(ShootableTargets, InteractiveObjectsLiveOnlyUnderTheirSwitchAndNeverEndTheStage) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // Set before the prop's first frame, after which the prop is found on or off accordingly.
        ABTestManager::InteractiveObjects = on;
        ShootableTargetController* prop = PlaceTarget({0, 5, 0});
        prop->interactiveObject = true;
        prop->startingHealth = 10;
        EventCounter defeated(world, "ShooterDefeated");
        Frames(1);
        EXPECT_EQ(prop->gameObject().activeSelf(), on);
        EXPECT_EQ(prop->enabled(), on);
        Hit(prop, Hitter(StandInShooter("Player", {-4, 1, 0})));
        // The hit is a direct call, so it lands even on the prop that is switched off. Both cases
        // thus reach 0 health, and neither raises the event.
        EXPECT_EQ(prop->CurrentHealth(), 0);
        EXPECT_EQ(defeated.count(), 0);
    }
}

TEST_F(ShootableTargets, NamesItselfAsTheCurrentEnemy) {
    ShootableTargetController* target = PlaceTarget({0, 5, 0});
    target->currentEnemy =
        SharedRef<CharacterData>(*world.Get<AssetDatabase>().vars().Find<CharacterData>("Enemy"));
    target->shootableTargetName = "Bullseye";
    Frames(1);
    // Reads the shared variable from the assets, not through the target, to show that "nobody" was
    // replaced for every reader.
    EXPECT_EQ(world.Get<AssetDatabase>().vars().Find<CharacterData>("Enemy")->Value().characterName,
              "Bullseye");
}

TEST_F(ShootableTargets, LeavingTheSafeZoneCountsAsDestroyedWithoutTheDefeatEvent) {
    GameObject* zone = world.CreateGameObject("SafeZone");
    zone->SetTag("ShootableTargetSafeZone");
    zone->AddComponent<BoxCollider>()->SetSize({10, 10, 10});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    ShootableTargetController* target = PlaceTarget({0, 0, 0});
    EventCounter defeated(world, "ShooterDefeated");
    int callbacks = 0;
    Connection c = target->onHit.Connect([&] { ++callbacks; });
    // Two frames cover 0.033 s, so at least one physics step sees the target inside the zone
    // before it is sent out.
    Frames(2);
    // The zone ends at z = -5, so at 40 units a second the target is fully out after about 5.3 /
    // 40 = 0.13 s, or 8 frames.
    target->physicsBody->SetVelocity({0, 0, -40});
    ASSERT_TRUE(RunUntil([&] { return callbacks > 0; }, 30));
    EXPECT_EQ(target->CurrentHealth(), 0);
    // Health drops from 100 to 0 in one go, so only the 50 coins of a last hit fall.
    EXPECT_EQ(Spawned("Coin"), 50);
    EXPECT_TRUE(target->allItemsDropped);
    EXPECT_EQ(defeated.count(), 0);

    // A zone switched off is not left: the targets in it keep their health.
    ShootableTargetController* staying = PlaceTarget({2, 0, 0});
    Frames(2);
    zone->SetActive(false);
    Frames(3);
    // Switching the zone off also ends the overlap, but the target has not moved out, so this must
    // not count as leaving.
    EXPECT_EQ(staying->CurrentHealth(), 100);
}

}  // namespace
}  // namespace duel::test
