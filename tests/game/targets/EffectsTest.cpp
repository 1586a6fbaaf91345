// The pieces around targets: a barrel whose destroy event sets off its explosion, coins
// flying to the camera, debris put back together on each spawn, bodies switched together,
// ropes released by a hit, and the spawner's chances along an axis.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/targets/ChangeChanceAlongAxis.h"
#include "game/targets/CurrencyDropItem.h"
#include "game/targets/DestroyedChunksController.h"
#include "game/targets/ExplosionController.h"
#include "game/targets/MultiRigidBodyController.h"
#include "game/targets/RopeController.h"
#include "game/targets/RopePin.h"
#include "game/universe/Universe.h"
#include "platform/audio/Haptics.h"
#include "platform/camera/Camera.h"
#include "platform/rigidbody/BoxCollider.h"
#include "tests/game/targets/TargetTestScene.h"

namespace duel::test {
namespace {

// Exercises the target effects one at a time, on objects built from small JSON templates or
// assembled by hand in the test world. Most tests trigger a component directly, step some frames,
// then read back the state it left. The barrel and the debris are also wired through template
// events: a lethal hit leads to the explosion, and a pool spawn leads to the debris reset. Coins
// and debris come from the pool, so their tests also cover what a reused object must not carry
// over.
class TargetEffects : public TargetTestScene {
  protected:
    void WriteMore() override {
        // One hit of 10 uses up the barrel's whole health, so a single RegisterHit reaches the
        // destroy event. Hiding instead of destroying keeps the object and its ExplosionController
        // readable afterwards.
        Write("templates/barrel.json", R"({
            "name": "Barrel", "tag": "Explosive",
            "components": [
              {"type": "Rigidbody", "useGravity": false},
              {"type": "BoxCollider", "size": [0.5, 0.8, 0.5]},
              {"type": "MeshRenderer"},
              {"type": "ShootableTargetController", "startingHealth": 10, "onlyTarget": false,
               "hideInsteadOfDestroy": true, "meshRenderer": "@",
               "onDestroyEvent": [{"target": "@", "component": "ExplosionController", "method": "Explode", "arg": "@"}]},
              {"type": "ExplosionController", "explosionRadius": 2, "explosionForce": 5}]})");
        // The chunk has no gravity, so only the velocity a test gives it can move it. Init is
        // called through the spawn event, so a test never calls it itself.
        Write("templates/pooledDebris.json", R"({
            "name": "PooledDebris",
            "components": [
              {"type": "DestroyedChunksController", "chunks": ["@A"]},
              {"type": "PoolSpawnHandler", "onSpawned": [{"target": "@", "component": "DestroyedChunksController", "method": "Init"}]}],
            "children": [{"name": "A", "position": [0, 1, 0], "components": [{"type": "Rigidbody", "useGravity": false}]}]})");
    }
};

TEST_F(TargetEffects, ABarrelGoesUpWithItsOwnerAndHitsTheTargetsInReach) {
    ShootableTargetController* barrel =
        Place("barrel", {0, 5, 0})->GetComponent<ShootableTargetController>();
    // The blast radius is 2: this target is 1.5 from the barrel and within reach, the next one is
    // 4 away and outside it.
    ShootableTargetController* near = PlaceTarget({1.5f, 5, 0});
    ShootableTargetController* far = PlaceTarget({4, 5, 0});
    near->onlyTarget = far->onlyTarget = false;
    Frames(1);
    ShooterController* player = StandInShooter("Player", {-4, 1, 0});
    ShooterController* enemy = StandInShooter("Enemy", {4, 1, 0});
    TestDamager* shot = Hitter(player);
    // The explosion has to take over both the shooter and this opponent list from the hit that set
    // it off.
    shot->opponents = {enemy};
    barrel->RegisterHit(barrel->physicsBody.Get(), barrel->transform().position(), shot);

    auto* explosion = barrel->gameObject().GetComponent<ExplosionController>();
    EXPECT_TRUE(explosion->exploded);
    EXPECT_EQ(explosion->Shooter(), player);
    ASSERT_EQ(explosion->Opponents().size(), 1u);
    EXPECT_EQ(explosion->Opponents()[0].Get(), enemy);
    // The barrel, already hidden, takes nothing of its own blast.
    EXPECT_TRUE(barrel->hidden);
    // The blast takes 10 from the starting 100 and is credited to the player, as if the player had
    // shot this target too.
    EXPECT_EQ(near->CurrentHealth(), 90);
    EXPECT_EQ(near->Shooter(), player);
    EXPECT_EQ(far->CurrentHealth(), 100);
    // The push shows in the velocity only after stepping. The near target lies on the +x side of
    // the barrel, so it must move towards +x.
    Frames(2);
    EXPECT_GT(near->physicsBody->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(far->physicsBody->velocity().x, 0.0f);
}

TEST_F(TargetEffects, CoinsFlyToJustInFrontOfTheCameraAndPayOnArrival) {
    // The camera has to exist before Reinitialize, which works out the coin's target from it: (0,
    // 2, -9) becomes (0, 2.55, -7.5), that is 0.55 up and 1.5 forward.
    GameObject* cam = world.CreateGameObject("MainCamera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 2, -9});
    cam->AddComponent<Camera>();
    GameObject* go = pool.Spawn(Template("coin"), {0, 30, 0}, IdentityRotation());
    auto* coin = go->GetComponent<CurrencyDropItem>();
    coin->Reinitialize();
    EXPECT_EQ(coin->target, glm::vec3(0, 2.55f, -7.5f));
    EXPECT_FALSE(coin->beingCollected);
    EXPECT_FALSE(coin->rigidBody->isKinematic());

    Frames(55);  // under the 1 s toss
    EXPECT_FALSE(coin->beingCollected);
    // A second drop of the same coin starts its toss again.
    coin->Reinitialize();
    // 110 frames have now passed since the first Reinitialize, more than a whole toss. A timer
    // left over from the first drop would already have started the collection.
    Frames(55);
    EXPECT_FALSE(coin->beingCollected);
    Frames(10);
    EXPECT_TRUE(coin->beingCollected);
    // From here the coin is flown to its target, so the body turns kinematic and the collider goes
    // off to keep physics from deflecting it.
    EXPECT_TRUE(coin->rigidBody->isKinematic());
    EXPECT_FALSE(coin->boxCollider->enabled());
    // Arrival hands the coin back to the pool. The object itself outlives the despawn, so its
    // final position and shrunken scale can still be read.
    ASSERT_TRUE(RunUntil([&] { return !pool.IsSpawned(go); }, 80));
    EXPECT_FLOAT_EQ(Reward(), 5.0f);
    EXPECT_LT(glm::length(go->transform().position() - coin->target), 1e-3f);
    EXPECT_NEAR(go->transform().localScale().x, 0.4f, 1e-3f);
}

TEST_F(TargetEffects, ACoinTakenBackBeforeItArrivesPaysNothing) {
    GameObject* go = pool.Spawn(Template("coin"), {0, 30, 0}, IdentityRotation());
    go->GetComponent<CurrencyDropItem>()->Reinitialize();
    // Long enough for the toss to end, so the coin is taken back while it flies to the camera and
    // not while it still tumbles.
    Frames(70);
    pool.Despawn(go);
    // Leaves more time than a flight needs, so a payment still pending after the despawn would
    // show up.
    Frames(120);
    EXPECT_FLOAT_EQ(Reward(), 0.0f);
}

TEST_F(TargetEffects, PooledDebrisIsWholeAgainAtEachSpawn) {
    GameObject* go = pool.Spawn(Template("pooledDebris"), {2, 0, 0}, IdentityRotation());
    auto* debris = go->GetComponent<DestroyedChunksController>();
    ASSERT_EQ(debris->originalChunkPositions.size(), 1u);
    // The positions are kept in world space: the spawn point (2, 0, 0) plus the chunk's own offset
    // (0, 1, 0).
    EXPECT_EQ(debris->originalChunkPositions[0], glm::vec3(2, 1, 0));
    Rigidbody* chunk = debris->chunks[0].Get();
    chunk->SetVelocity({0, 0, 5});
    Frames(10);
    EXPECT_GT(chunk->transform().position().z, 0.5f);
    pool.Despawn(go);
    // The pool must return the same object, otherwise a fresh copy would pass the checks below
    // without any reset having happened.
    ASSERT_EQ(pool.Spawn(Template("pooledDebris"), {2, 0, 0}, IdentityRotation()), go);
    EXPECT_EQ(chunk->transform().position(), glm::vec3(2, 1, 0));
    // Position alone is not enough: a chunk that kept its old speed would drift away again as soon
    // as the world steps.
    Frames(2);
    EXPECT_EQ(chunk->velocity(), glm::vec3(0.0f));
}

TEST_F(TargetEffects, BodiesSwitchTogetherAndARopeHitLetsWhatHangsFall) {
    GameObject* sign = world.CreateGameObject("Sign");
    sign->transform().SetPosition({0, 3, 0});
    auto* signBody = sign->AddComponent<Rigidbody>();
    sign->AddComponent<BoxCollider>();
    GameObject* rope = world.CreateGameObject("Rope");
    auto* ropeBody = rope->AddComponent<Rigidbody>();
    auto* pin = rope->AddComponent<RopePin>();
    pin->hanging = {signBody, ropeBody};
    // The pin was enabled when it was added, with nothing hanging yet. Switching it off and on
    // makes it take hold of the bodies assigned since.
    pin->SetEnabled(false);
    pin->SetEnabled(true);
    auto* controller = rope->AddComponent<RopeController>();
    controller->ropePin = pin;
    EXPECT_TRUE(controller->IsRigidbodyPartOf(ropeBody));
    // Hanging from the rope does not make the sign part of it, so only the rope's own body counts.
    EXPECT_FALSE(controller->IsRigidbodyPartOf(signBody));
    Frames(10);
    EXPECT_FLOAT_EQ(sign->transform().position().y, 3.0f);

    // A hit without a damager is accepted too; it disables the pin, which lets go of the sign.
    controller->RegisterHit(ropeBody, {0, 3, 0}, nullptr);
    EXPECT_FALSE(pin->enabled());
    Frames(10);
    EXPECT_LT(sign->transform().position().y, 3.0f);

    GameObject* holder = world.CreateGameObject("Holder");
    auto* both = holder->AddComponent<MultiRigidBodyController>();
    // The empty entry checks that a missing body is skipped.
    both->rigidBodies = {signBody, ropeBody, nullptr};
    both->SetKinematic(true);
    EXPECT_TRUE(signBody->isKinematic());
    EXPECT_TRUE(ropeBody->isKinematic());
    both->SetKinematic(false);
    EXPECT_FALSE(signBody->isKinematic());
}

TEST_F(TargetEffects, ChancesShiftBetweenTwoKindsAlongAnAxis) {
    GameObject* go = world.CreateGameObject("Field");
    World::ConstructionScope construction(world);
    auto* universe = go->AddComponent<Universe>();
    universe->objectTypes = {{"rock", {}, 0.3f}, {"tree", {}, 0.3f}};
    auto* change = go->AddComponent<ChangeChanceAlongAxis>();
    change->axis = 2;
    change->lower = 10;
    change->lowerType = "rock";
    change->upper = 30;
    change->upperType = "tree";
    struct Case {
        float z;
        float rock;
        float tree;
    };
    // Between 10 and 30 the chance moves linearly: z = 15 is 5/20 of the way, so tree gets 0.25
    // and rock 0.75. Outside that range the ends hold.
    for (const Case c : {Case{0, 1, 0}, Case{10, 1, 0}, Case{15, 0.75f, 0.25f},
                         Case{25, 0.25f, 0.75f}, Case{30, 0, 1}, Case{50, 0, 1}}) {
        go->transform().SetPosition({0, 0, c.z});
        change->Update();
        EXPECT_FLOAT_EQ(universe->GetObjectType("rock")->chance, c.rock) << c.z;
        EXPECT_FLOAT_EQ(universe->GetObjectType("tree")->chance, c.tree) << c.z;
    }
    // Without one of the names, or off the three axes, nothing changes.
    change->axis = 3;
    // On a valid axis z = 0 would set rock back to 1. It keeps the 0 left by the last case, which
    // shows that Update did nothing.
    go->transform().SetPosition({0, 0, 0});
    change->Update();
    EXPECT_FLOAT_EQ(universe->GetObjectType("rock")->chance, 0.0f);
}

}  // namespace
}  // namespace duel::test
