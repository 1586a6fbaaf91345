// The shipped bullet and effect templates, loaded with the engine's types and flown.

#include <gtest/gtest.h>

#include "game/combat/BulletController.h"
#include "game/combat/DespawnMe.h"
#include "game/combat/RicochetBulletController.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/math/Rotation.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/CapsuleCollider.h"
#include "platform/rigidbody/SphereCollider.h"
#include "tests/game/combat/BulletTestScene.h"
#include "tests/game/combat/BulletTestTarget.h"

namespace duel::test {
namespace {

// Works on the shipped data itself, copied from the DUEL_ASSETS root into the test's own folder,
// so a lifetime, layer or collider changed in a template shows up here as a failure.
class ShippedTemplates : public BulletTestScene {
  protected:
    void SetUp() override {
        CopyShipped("templates/bullets");
        CopyShipped("templates/effects");
        CopyShipped("data/meshes");
        // Load reads what is already in the test's folder, so the three copies have to come first.
        Load();
    }

    GameObject* Find(const char* name) { return world.Find(name); }

    // Sets the velocity before Init, so Init finds it in place. B must be a component the template
    // carries, since the result of GetComponent is dereferenced at once. The tests go on reading
    // the returned pointer after the bullet is back in the pool.
    template <class B>
    B* Fire(const char* id, const glm::vec3& at, const glm::vec3& velocity) {
        GameObject* go = pool.Spawn(Template(id), at, IdentityRotation());
        auto* bullet = go->GetComponent<B>();
        bullet->velocity = velocity;
        bullet->Init();
        return bullet;
    }
};

TEST_F(ShippedTemplates, ABulletIsAReportOnlyKinematicBodyWithATriggerCapsuleAndATrail) {
    auto* bullet = Fire<BulletController>("bullets/bullet", {0, 1, 0}, {0, 0, 30});
    GameObject& go = bullet->gameObject();
    auto* body = go.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(bullet->rb.Get(), body);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_FALSE(body->contactResponse());
    auto* capsule = go.GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_FLOAT_EQ(bullet->radius, capsule->radius());
    EXPECT_TRUE(bullet->bulletImpact);
    ParticleSystem* trail = bullet->bulletTrailParticleSystem.Get();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->isEmitting());
    EXPECT_EQ(go.layer(), world.layers().NameToLayer("Ignore Raycast"))
        << "not in the way of aim casts";
}

TEST_F(ShippedTemplates, ABulletHitsATargetAndItsEffectsGoBackToThePool) {
    GameObject* target = world.CreateGameObject("Target");
    target->transform().SetPosition({0, 1, 6});
    // Without gravity the target stays at height 1, in the bullet's straight path.
    target->AddComponent<Rigidbody>()->SetUseGravity(false);
    target->AddComponent<SphereCollider>()->SetRadius(0.4f);
    auto* probe = target->AddComponent<BulletTestTarget>();

    auto* bullet = Fire<BulletController>("bullets/bullet", {0, 1, 0}, {0, 0, 30});
    // Taken before the flight, so the trail can still be followed once the bullet has gone back
    // without it.
    ParticleSystem* trail = bullet->bulletTrailParticleSystem.Get();
    // At 30 units a second the bullet covers 0.5 a frame and reaches the sphere's near side, z =
    // 5.6, in about 12 frames; 30 is the cap. Stepping singly stops the loop in the frame the
    // target ends the bullet, while the impact effect is still fresh.
    for (int i = 0; i < 30 && pool.IsSpawned(&bullet->gameObject()); ++i) Frames(1);
    ASSERT_EQ(probe->hits.size(), 1u);
    EXPECT_FALSE(pool.IsSpawned(&bullet->gameObject()));

    GameObject* impact = Find("BulletImpact");
    ASSERT_NE(impact, nullptr);
    EXPECT_TRUE(impact->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(trail->isEmitting()) << "let go to fade";
    Frames(65);  // the impact lives 1 s
    EXPECT_FALSE(pool.IsSpawned(impact));
    EXPECT_TRUE(pool.IsSpawned(&trail->gameObject()));
    // Together with the 65 frames above this makes 425, about 7.1 s after the hit.
    Frames(6 * 60);  // the trail 6 s
    EXPECT_FALSE(pool.IsSpawned(&trail->gameObject()));
}

TEST_F(ShippedTemplates, ABulletThatMeetsNothingGoesBackAfterItsLifetime) {
    auto* bullet = Fire<BulletController>("bullets/bullet", {0, 1, 0}, {0, 0, 30});
    ParticleSystem* trail = bullet->bulletTrailParticleSystem.Get();
    int calls = 0;
    bullet->onImpact.Add([&](BulletController&, const glm::vec3&) { ++calls; });
    // 240 frames are 4 s and the bullet still flies; the 61 that follow bring it to about 5.02 s,
    // so its lifetime must end between the two.
    Frames(4 * 60);
    EXPECT_TRUE(pool.IsSpawned(&bullet->gameObject()));
    Frames(61);
    EXPECT_FALSE(pool.IsSpawned(&bullet->gameObject()));
    EXPECT_FALSE(trail->isEmitting());
    EXPECT_EQ(trail->transform().parent(), nullptr);
    // The listener added above is gone after the return, so the next user of this pooled bullet
    // does not inherit it.
    EXPECT_TRUE(bullet->onImpact.empty());
    EXPECT_EQ(calls, 0) << "reclaimed, not ended: no impact to report";
}

TEST_F(ShippedTemplates, AMuzzleFlashPlaysAndGoesBackAfterHalfASecond) {
    GameObject* flash = pool.Spawn(Template("effects/muzzleFlash"), {0, 1, 0}, Euler(0, 90, 0));
    auto* particles = flash->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FLOAT_EQ(flash->GetComponent<despawnMe>()->deathtimer, 0.5f);
    // 29 frames are 0.483 s and 31 are 0.517 s. The frame at exactly 0.5 s is left unchecked, as
    // summing 1/60 in floats may land on either side.
    Frames(29);
    EXPECT_TRUE(pool.IsSpawned(flash));
    Frames(2);
    EXPECT_FALSE(pool.IsSpawned(flash));
}

TEST_F(ShippedTemplates, ARicochetBulletBouncesOffWallsWithItsSolidCapsule) {
    // The walls are 1 thick, so their inner faces stand at z = 3.5 and -3.5, and both shooters are
    // outside them.
    for (float z : {4.0f, -4.0f}) {
        GameObject* wall = world.CreateGameObject("Wall");
        wall->transform().SetPosition({0, 1, z});
        wall->AddComponent<BoxCollider>()->SetSize({6, 6, 1});
    }
    ShooterController* shooter = StandInShooter("Shooter", {0, 0, -10});
    ShooterController* opponent = StandInShooter("Opponent", {0, 0, 10});
    auto* bullet = Fire<RicochetBulletController>("bullets/ricochet", {0, 1, 0}, {0, 0, 18});
    EXPECT_FALSE(bullet->gameObject().GetComponent<CapsuleCollider>()->isTrigger());
    bullet->SetShooter(shooter);
    bullet->opponents.push_back(opponent);
    // Five wall hits take at most 3.5 + 4 * 7 = 31.5 units, about 1.75 s or 105 frames if the
    // speed stays 18, so 300 frames leave ample room.
    for (int i = 0; i < 300 && pool.IsSpawned(&bullet->gameObject()); ++i) Frames(1);
    EXPECT_FALSE(pool.IsSpawned(&bullet->gameObject()));
    EXPECT_EQ(bullet->ricochetDone, 5) << "four bounces, the end on the fifth wall";
    EXPECT_NE(Find("BulletImpact"), nullptr);
}

}  // namespace
}  // namespace duel::test
