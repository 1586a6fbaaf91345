// Plain bullets with real physics: the straight flight, hits on damageable bodies,
// bodies of nobody, the ground, the end of a flight and the pool's reuse.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <map>
#include <string>

#include "game/combat/BulletController.h"
#include "platform/base/Log.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/math/Rotation.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/SphereCollider.h"
#include "tests/game/combat/BulletTestScene.h"
#include "tests/game/combat/BulletTestTarget.h"

namespace duel::test {
namespace {

// Fires bullets from a real pool through real physics at targets and slabs, and checks what each
// flight leaves behind. Fire() spawns a bullet, sets its velocity and initialises it; the tests
// then run frames until it ends, or end it by hand. A listener on the pool's spawned signal counts
// the objects by name and keeps the place of the latest impact, so that impacts and needles can be
// checked without searching the world. The pool hands the same bullet out again, so several tests
// fire twice to see what carries over from one flight to the next.
class Bullets : public BulletTestScene {
  protected:
    void SetUp() override {
        // No "rb": the bullet takes the body on its own object.
        Write("templates/bullet.json", R"({
            "name": "Bullet", "layer": "Ignore Raycast",
            "components": [
              {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "contactResponse": false},
              {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.05, "height": 0.3, "direction": 2},
              {"type": "BulletController", "bulletImpact": "template:impact", "bulletTrail": "template:trail",
               "attachables": ["template:needle"]}]})");
        Write("templates/impact.json", R"({"name": "Impact"})");
        Write("templates/trail.json", R"({"name": "Trail", "components": [
              {"type": "ParticleSystem", "emission": "Continuous", "rateOverTime": 60, "simulationSpace": "World"}]})");
        Write("templates/needle.json", R"({"name": "Needle"})");
        Load();
        // Counted at the spawn itself, so an object that has since gone back to the pool still
        // counts. A later impact overwrites impactAt.
        counter = pool.spawned.Connect([this](GameObject& go) {
            ++spawnedCount[go.name()];
            if (go.name() == "Impact") impactAt = go.transform().position();
        });
    }

    // As a shot does: spawned with no rotation, the velocity field set, then Init().
    BulletController* Fire(const glm::vec3& at, const glm::vec3& velocity) {
        GameObject* go = pool.Spawn(Template("bullet"), at, IdentityRotation());
        auto* bullet = go->GetComponent<BulletController>();
        // The velocity has to be in place before Init(), which turns the bullet along it; writing
        // the field afterwards leaves the bullet facing the old way.
        bullet->velocity = velocity;
        bullet->Init();
        return bullet;
    }

    GameObject* Target(const glm::vec3& at, bool damageable) {
        GameObject* go = world.CreateGameObject("Target");
        go->transform().SetPosition(at);
        auto* body = go->AddComponent<Rigidbody>();
        // Without gravity the body stays at the height the bullets are fired at.
        body->SetUseGravity(false);
        go->AddComponent<SphereCollider>()->SetRadius(0.5f);
        if (damageable) go->AddComponent<BulletTestTarget>();
        return go;
    }

    GameObject* Slab(const glm::vec3& at, const glm::vec3& size, const char* layer) {
        GameObject* go = world.CreateGameObject("Slab");
        go->SetLayer(world.layers().NameToLayer(layer));
        go->transform().SetPosition(at);
        // A collider with no Rigidbody, so the layer alone decides whether a bullet treats the
        // slab as ground.
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }

    // Frames until the bullet is back in the pool (at most `limit`); false if it never is.
    bool FlyUntilItEnds(BulletController* bullet, int limit = 120) {
        // The check comes before each frame, so a bullet that has already ended costs no frame;
        // the check after the loop covers one that ends in the very last frame.
        for (int i = 0; i < limit; ++i) {
            if (!pool.IsSpawned(&bullet->gameObject())) return true;
            Frames(1);
        }
        return !pool.IsSpawned(&bullet->gameObject());
    }

    int Spawned(const std::string& name) const {
        auto it = spawnedCount.find(name);
        // A name never seen counts as 0 and is not added to the map.
        return it == spawnedCount.end() ? 0 : it->second;
    }

    std::map<std::string, int> spawnedCount;
    glm::vec3 impactAt{0.0f};
    Connection counter;
};

TEST_F(Bullets, FlyStraightAtTheirVelocityThroughThePhysicsStep) {
    // A 3-4-5 triangle: the speed is 5 and the expected forward is (0.6, 0, 0.8).
    const glm::vec3 start(0, 1, 0), velocity(3, 0, 4);
    BulletController* bullet = Fire(start, velocity);
    EXPECT_TRUE(VecNear(bullet->transform().forward(), glm::normalize(velocity), 1e-5f))
        << "turned along its flight";
    EXPECT_FLOAT_EQ(bullet->radius, 0.05f) << "the capsule's radius";

    // Positions are taken after each physics step and not once a frame, because the distance per
    // step is what is being checked.
    std::vector<glm::vec3> afterSteps;
    Connection c = physics.afterStep().Connect(
        [&](float) { afterSteps.push_back(bullet->transform().position()); });
    Frames(30);
    ASSERT_GE(afterSteps.size(), 20u);
    glm::vec3 previous = start;
    for (std::size_t i = 0; i < afterSteps.size(); ++i) {
        if (i == 0 && afterSteps[0] == start) continue;  // a step before its first FixedUpdate
        // At 0.02 seconds a step the bullet moves 0.06 along x and 0.08 along z. Each position is
        // compared with the one before it, so small errors do not add up over the flight.
        EXPECT_TRUE(VecNear(afterSteps[i] - previous, velocity * 0.02f, 1e-4f)) << "step " << i;
        previous = afterSteps[i];
    }
    EXPECT_TRUE(pool.IsSpawned(&bullet->gameObject())) << "nothing met: it flies on";
}

TEST_F(Bullets, AHitOnADamageableBodyGoesToItsRegisterHitWithTheBodyAndAContactPoint) {
    GameObject* target = Target({0, 1, 4}, true);
    auto* probe = target->GetComponent<BulletTestTarget>();
    // At speed 10 the bullet reaches the sphere's near side, z = 3.5, after about 0.35 seconds,
    // well within the frame limit.
    BulletController* bullet = Fire({0, 1, 0}, {0, 0, 10});
    ASSERT_TRUE(FlyUntilItEnds(bullet));

    ASSERT_EQ(probe->hits.size(), 1u);
    const BulletTestTarget::Hit& hit = probe->hits[0];
    EXPECT_EQ(hit.rigidbody, target->GetComponent<Rigidbody>());
    EXPECT_EQ(hit.damagingObject, static_cast<IDamaging*>(bullet));
    EXPECT_EQ(hit.damagingGameObject, &bullet->gameObject());
    // The distance from the centre equals the sphere's radius, which puts the point on the
    // surface; the z check below then rules out the far side.
    EXPECT_NEAR(glm::distance(hit.contactPoint, glm::vec3(0, 1, 4)), 0.5f, 1e-3f)
        << "on the target's surface";
    EXPECT_LT(hit.contactPoint.z, 4.0f) << "on the side the bullet came from";

    EXPECT_EQ(Spawned("Impact"), 1);
    EXPECT_TRUE(VecNear(impactAt, hit.contactPoint, 1e-4f));
    EXPECT_FALSE(bullet->gameObject().activeSelf());
    ASSERT_EQ(Spawned("Needle"), 1);
    // Looked up under the target's transform, so this also proves the needle was made its child
    // and will move with it.
    const Transform* needle = target->transform().Find("Needle");
    ASSERT_NE(needle, nullptr) << "stuck into the body it hit";
    EXPECT_LT(needle->position().z, 4.0f);
}

TEST_F(Bullets, ATargetThatLetsTheBulletGoIsHitOnceAndTheBulletFliesOn) {
    GameObject* target = Target({0, 1, 4}, true);
    auto* probe = target->GetComponent<BulletTestTarget>();
    // The target still records the hit but does not end the flight.
    probe->endsBullets = false;
    BulletController* bullet = Fire({0, 1, 0}, {0, 0, 10});
    Frames(60);  // through the target and well past it
    // The sphere is 1 across and the bullet covers 0.2 a step, so the two overlap for about five
    // steps, and still only one hit may be registered.
    EXPECT_EQ(probe->hits.size(), 1u);
    EXPECT_TRUE(pool.IsSpawned(&bullet->gameObject()));
    EXPECT_GT(bullet->transform().position().z, 6.0f);
    EXPECT_EQ(Spawned("Needle"), 1) << "attached once per flight";
    EXPECT_EQ(Spawned("Impact"), 0);
}

TEST_F(Bullets, PassThroughBodiesOfNobodyAndCollidersThatAreNotGround) {
    Target({0, 1, 3}, false);               // a body, but no damageable and no opponent owns it
    Slab({0, 1, 6}, {2, 2, 1}, "Default");  // a wall without a body, not ground
    BulletController* bullet = Fire({0, 1, 0}, {0, 0, 10});
    Frames(60);
    EXPECT_TRUE(pool.IsSpawned(&bullet->gameObject()));
    // The slab's far face is at z = 6.5, so beyond 7 the bullet has passed both obstacles.
    EXPECT_GT(bullet->transform().position().z, 7.0f);
    EXPECT_EQ(Spawned("Impact"), 0);
    EXPECT_EQ(Spawned("Needle"), 0);
}

TEST_F(Bullets, TouchingTheGroundEndsTheFlightWithOneImpact) {
    // Centred at -0.5 and 1 high, so its top lies at y = 0, which is the height the impact is
    // checked against.
    Slab({0, -0.5f, 0}, {20, 1, 20}, "Ground");
    BulletController* bullet = Fire({0, 1, 0}, {0, -8, 2});
    ASSERT_TRUE(FlyUntilItEnds(bullet));
    EXPECT_EQ(Spawned("Impact"), 1);
    EXPECT_NEAR(impactAt.y, 0.0f, 1e-4f) << "on the ground's top, under the bullet";
    ASSERT_EQ(Spawned("Needle"), 1);
    EXPECT_NE(world.Find("Needle"), nullptr) << "at the root: the ground has no body";
}

TEST_F(Bullets, OnImpactHearsTheEndOnceAndIsClearedAfterTheFlight) {
    BulletController* bullet = Fire({0, 1, 0}, {0, 0, 10});
    int calls = 0;
    BulletController* heard = nullptr;
    glm::vec3 where(0.0f);
    // Despawn() is called from within the end it reports. If the bullet did not guard against
    // that, the listener would be called again and a second impact would appear.
    bullet->onImpact.Add([&](BulletController& b, const glm::vec3& p) {
        ++calls;
        heard = &b;
        where = p;
        b.Despawn();  // ending it again from inside its end does nothing
    });
    Frames(5);
    // Read before the end, since the impact and the listener must both report the place where the
    // bullet was at that moment.
    const glm::vec3 endedAt = bullet->transform().position();
    bullet->Despawn();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(heard, bullet);
    EXPECT_TRUE(VecNear(where, endedAt, 1e-6f));
    EXPECT_EQ(Spawned("Impact"), 1) << "one impact, where it ended";
    EXPECT_TRUE(VecNear(impactAt, endedAt, 1e-6f));
    EXPECT_TRUE(bullet->onImpact.empty());

    // The next flight of the same bullet does not call the old listener.
    EXPECT_EQ(Fire({0, 1, 0}, {0, 0, 10}), bullet);
    // The first listener was dropped with its flight, so the count stays at 1 although the same
    // object ends again.
    bullet->Despawn();
    EXPECT_EQ(calls, 1);
}

TEST_F(Bullets, EndingABulletThatIsNotInFlightDoesNothing) {
    BulletController* bullet = Fire({0, 1, 0}, {0, 0, 10});
    int calls = 0;
    // This is the real end of the flight and accounts for the one impact expected below.
    bullet->Despawn();
    // Added once the bullet is back in the pool, so a call would mean that one of the two late
    // endings ran in full.
    bullet->onImpact.Add([&](BulletController&, const glm::vec3&) { ++calls; });
    LogCapture log;
    bullet->Despawn();
    bullet->DespawnWithImpact({0, 0, 0});
    EXPECT_EQ(Spawned("Impact"), 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(Bullets, TheTrailRidesAheadOfTheBulletAndIsLetGoToFadeAtTheEnd) {
    BulletController* bullet = Fire({0, 1, 0}, {0, 0, 10});
    ParticleSystem* trail = bullet->bulletTrailParticleSystem.Get();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->transform().parent(), &bullet->transform());
    // The bullet faces +z from (0, 1, 0), so the trail starts 0.3 in front of it.
    EXPECT_TRUE(VecNear(trail->transform().position(), glm::vec3(0, 1, 0.3f), 1e-5f));
    EXPECT_TRUE(trail->isEmitting());
    Frames(10);
    const glm::vec3 endedAt = trail->transform().position();
    bullet->Despawn();
    EXPECT_EQ(trail->transform().parent(), nullptr);
    EXPECT_TRUE(trail->gameObject().activeInHierarchy()) << "it fades out on its own";
    EXPECT_FALSE(trail->isEmitting());
    // Leaving its parent must keep the trail's world position, or the fading particles would jump.
    EXPECT_TRUE(VecNear(trail->transform().position(), endedAt, 1e-6f));
    EXPECT_EQ(bullet->bulletTrailParticleSystem.Get(), nullptr);

    // Taken back by the pool past Despawn (a lifetime, a replaced shot): the trail is let
    // go all the same, and the listeners are dropped without a call.
    BulletController* again = Fire({0, 1, 0}, {0, 0, 10});
    ParticleSystem* second = again->bulletTrailParticleSystem.Get();
    ASSERT_NE(second, nullptr);
    int calls = 0;
    again->onImpact.Add([&](BulletController&, const glm::vec3&) { ++calls; });
    // Goes to the pool directly and not through the bullet's own Despawn(), so the bullet can
    // clean up only in answer to being taken back.
    pool.Despawn(&again->gameObject());
    EXPECT_EQ(second->transform().parent(), nullptr);
    EXPECT_FALSE(second->isEmitting());
    EXPECT_TRUE(again->onImpact.empty());
    EXPECT_EQ(calls, 0);
}

TEST_F(Bullets, AReusedBulletStartsCleanOnlyWhenInitialised) {
    GameObject* target = Target({0, 1, 3}, true);
    BulletController* bullet = Fire({0, 1, 0}, {0, 0, 10});
    ASSERT_TRUE(FlyUntilItEnds(bullet));
    // The flags stay set while the bullet waits in the pool; it is Init() that clears them, not
    // the end of the flight.
    EXPECT_TRUE(bullet->spawnedBulletImpact);
    EXPECT_TRUE(bullet->attached);
    EXPECT_EQ(pool.InactiveCount(Template("bullet")), 1);
    target->SetActive(false);

    // Back from the pool without Init (a replaced shot does that): the flags of its last
    // flight still hold, so ending it spawns no second impact.
    GameObject* go = pool.Spawn(Template("bullet"), {0, 1, 0}, IdentityRotation());
    // The pool held one inactive bullet, so the spawn has to return that same object.
    ASSERT_EQ(go, &bullet->gameObject());
    EXPECT_TRUE(bullet->spawnedBulletImpact);
    bullet->Despawn();
    EXPECT_EQ(Spawned("Impact"), 1);

    // A proper flight: everything of the old one is gone.
    EXPECT_EQ(Fire({0, 1, 0}, {0, 0, 10}), bullet);
    EXPECT_FALSE(bullet->spawnedBulletImpact);
    EXPECT_FALSE(bullet->attached);
    EXPECT_TRUE(bullet->opponents.empty());
    EXPECT_TRUE(bullet->bulletTrailParticleSystem);
    // A null entry is enough to make the list non-empty, so that the next Init() has something to
    // clear.
    bullet->opponents.push_back(nullptr);
    bullet->Despawn();
    // The flags were cleared, so this flight gets an impact of its own: one from the first hit and
    // one from here.
    EXPECT_EQ(Spawned("Impact"), 2);
    Fire({0, 1, 0}, {0, 0, 10});
    EXPECT_TRUE(bullet->opponents.empty()) << "a new empty list at each initialisation";
}

TEST_F(Bullets, TheBulletsOfADefeatedShooterVanishAtTheNextStep) {
    ShooterController* shooter = StandInShooter("Shooter", {0, 1, -1});
    BulletController* bullet = Fire({0, 1, 0}, {0, 0, 5});
    bullet->SetShooter(shooter);
    // With a living shooter the bullet flies on, so its end further down can only come from the
    // health reaching 0.
    Frames(5);
    EXPECT_TRUE(pool.IsSpawned(&bullet->gameObject()));
    shooter->SetCurrentHealth(0);
    Frames(2);
    EXPECT_FALSE(pool.IsSpawned(&bullet->gameObject()));
    EXPECT_EQ(Spawned("Impact"), 1) << "with its impact where it vanished";
}

TEST_F(Bullets, ABulletWhoseShooterIsDestroyedMidFlightEndsCleanly) {
    ShooterController* shooter = StandInShooter("Shooter", {0, 1, -1});
    BulletController* bullet = Fire({0, 1, 0}, {0, 0, 5});
    bullet->SetShooter(shooter);
    Frames(5);
    // Destruction waits for the end of the frame, so one frame has to run before Shooter() can
    // read null.
    world.Destroy(&shooter->gameObject());
    Frames(1);  // destroyed at the end of this frame
    EXPECT_EQ(bullet->Shooter(), nullptr);
    Frames(2);
    EXPECT_FALSE(pool.IsSpawned(&bullet->gameObject()));
    EXPECT_EQ(Spawned("Impact"), 1);
    EXPECT_TRUE(bullet->onImpact.empty());

    // Reused by another shot with no shooter at all, it flies on.
    EXPECT_EQ(Fire({0, 1, 0}, {0, 0, 5}), bullet);
    // A shooter that was never there is not the same as one that has gone: the null set here must
    // not end the flight, while the destroyed shooter above did.
    bullet->SetShooter(nullptr);
    Frames(10);
    EXPECT_TRUE(pool.IsSpawned(&bullet->gameObject()));
}

TEST_F(Bullets, SettingTheVelocityTurnsTheBulletTheFieldDoesNot) {
    BulletController* bullet = Fire({0, 1, 0}, {0, 0, 10});
    // Writing the field changes the velocity only; the bullet still faces +z, as Init() left it.
    bullet->velocity = {10, 0, 0};
    EXPECT_TRUE(VecNear(bullet->transform().forward(), glm::vec3(0, 0, 1), 1e-5f));
    // The setter stores the velocity and turns the bullet in one call. The stored value is
    // compared with no tolerance, since it should come back unchanged.
    bullet->SetVelocity({0, 10, 0});
    EXPECT_TRUE(VecNear(bullet->Velocity(), glm::vec3(0, 10, 0), 0.0f));
    EXPECT_TRUE(VecNear(bullet->transform().forward(), glm::vec3(0, 1, 0), 1e-5f));
}

}  // namespace
}  // namespace duel::test
