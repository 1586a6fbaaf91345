// What targets and explosions do to real shooters: an explosion hurts a shooter once per
// body part in its reach and pushes them away; a target knocked into a shooter hurts the
// first one it meets, on behalf of whoever hit it last, and then nobody until hit again.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <fstream>
#include <iterator>
#include <string>

#include "game/targets/ExplosionController.h"
#include "game/targets/ShootableTargetController.h"
#include "game/targets/TargetTypes.h"
#include "platform/audio/SoundManager.h"
#include "platform/math/Rotation.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Rigidbody.h"
#include "tests/game/combat/ShooterTestScene.h"

namespace duel::test {
namespace {

class ShootersInReach : public ShooterTestScene {
  protected:
    void SetUp() override {
        ShooterTestScene::SetUp();
        // The economy's shared values, which the shipped economy data names.
        std::ifstream vars(ShippedAssets() / "vars/economy.json");
        const std::string economyVars((std::istreambuf_iterator<char>(vars)),
                                      std::istreambuf_iterator<char>());
        Open([](TypeRegistry& r) { RegisterTargetTypes(r); }, {{"vars/economy.json", economyVars}});
        Arm();
    }

    // The enemy's muscle colliders touching the sphere: the hits an explosion there gives.
    int MuscleCollidersWithin(const glm::vec3& centre, float radius) {
        int n = 0;
        for (Collider* c : physics.OverlapSphere(centre, radius)) {
            if (c->attachedRigidbody() && enemy->IsRigidbodyPartOf(c->attachedRigidbody())) ++n;
        }
        return n;
    }
    std::size_t BodyImpacts() { return world.Get<SoundManager>().CountOf("Body_Impact"); }
};

TEST_F(ShootersInReach, AnExplosionHurtsOncePerBodyPartInReachAndOnlyOnce) {
    const glm::vec3 centre = enemy->transform().position() + glm::vec3(-0.6f, 1.6f, 0.0f);
    const float radius = 0.8f;
    const int inReach = MuscleCollidersWithin(centre, radius);
    const int muscles = static_cast<int>(enemy->PuppetRig()->muscles().size());
    ASSERT_GT(inReach, 1);
    ASSERT_LT(inReach, muscles);

    GameObject* go = world.CreateGameObject("Explosion");
    go->transform().SetPosition(centre);
    auto* explosion = go->AddComponent<ExplosionController>();
    explosion->explosionRadius = radius;
    explosion->explosionForce = 40.0f;
    explosion->explosionDamageMultiplier = 3.0f;
    explosion->shooter = player;
    explosion->opponents = {enemy};
    const int health = enemy->CurrentHealth();
    const std::size_t before = BodyImpacts();
    explosion->Explode();
    EXPECT_EQ(BodyImpacts() - before, static_cast<std::size_t>(inReach));
    EXPECT_LT(enemy->CurrentHealth(), health);
    EXPECT_EQ(world.Get<SoundManager>().CountOf("Explosion"), 1u);
    EXPECT_FLOAT_EQ(explosion->DamageMultiplier(), 3.0f);

    // Pushed away from the centre: the head is above it and goes up.
    Frames(2);
    Rigidbody* head = nullptr;
    for (PuppetMuscle* m : enemy->PuppetRig()->muscles()) {
        if (m->group == MuscleGroup::Head) head = m->rigidbody();
    }
    ASSERT_NE(head, nullptr);
    EXPECT_GT(head->velocity().y, 0.0f);

    explosion->Explode();
    EXPECT_EQ(BodyImpacts() - before, static_cast<std::size_t>(inReach));
    EXPECT_FLOAT_EQ(explosion->DamageMultiplier(), 3.0f);
    EXPECT_EQ(world.Get<SoundManager>().CountOf("Explosion"), 1u);
}

TEST_F(ShootersInReach, AnExplosionAtADistanceTouchesNobody) {
    GameObject* go = world.CreateGameObject("Explosion");
    go->transform().SetPosition(enemy->transform().position() + glm::vec3(0, 1.2f, 3.0f));
    auto* explosion = go->AddComponent<ExplosionController>();
    explosion->shooter = player;
    explosion->opponents = {enemy};
    const std::size_t before = BodyImpacts();
    explosion->Explode();
    EXPECT_EQ(BodyImpacts(), before);
    EXPECT_TRUE(explosion->exploded);
}

TEST_F(ShootersInReach, AKnockedTargetHurtsTheFirstShooterItMeetsForItsOwner) {
    // A crate flying at the enemy's chest, last hit by the player.
    GameObject* go = world.CreateGameObject("Crate");
    go->transform().SetPosition(enemy->transform().position() + glm::vec3(-1.5f, 1.3f, 0.0f));
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    go->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.4f));
    auto* crate = go->AddComponent<ShootableTargetController>();
    crate->onlyTarget = false;
    Frames(1);
    crate->shooter = player;
    crate->opponents = {enemy};
    const int health = enemy->CurrentHealth();
    const std::size_t before = BodyImpacts();
    body->SetVelocity({12, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return BodyImpacts() > before; }, 1.0f));
    EXPECT_LT(enemy->CurrentHealth(), health);
    EXPECT_EQ(crate->Shooter(), nullptr);
    ASSERT_EQ(crate->Opponents().size(), 1u);
    EXPECT_FALSE(crate->Opponents()[0]);
    // It tumbles on through the body without an owner: no second hit.
    Seconds(0.5f);
    EXPECT_EQ(BodyImpacts(), before + 1);
}

}  // namespace
}  // namespace duel::test
