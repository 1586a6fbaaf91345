// The bouncing bullet between two real walls: bounces up to its limit in its shooter's
// duel plane, one bounce per frame, hits on bodies, and the rule for no opponent.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <map>
#include <string>

#include "game/combat/RicochetBulletController.h"
#include "platform/math/Rotation.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/Collision.h"
#include "platform/rigidbody/SphereCollider.h"
#include "tests/game/combat/BulletTestScene.h"
#include "tests/game/combat/BulletTestTarget.h"

namespace duel::test {
namespace {

class Ricochets : public BulletTestScene {
  protected:
    void SetUp() override {
        Write("templates/ricochet.json", R"({
            "name": "Ricochet", "layer": "Ignore Raycast",
            "components": [
              {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "contactResponse": false},
              {"type": "CapsuleCollider", "radius": 0.06, "height": 0.3, "direction": 2},
              {"type": "RicochetBulletController", "rb": "@", "bulletImpact": "template:impact",
               "attachables": ["template:needle"]}]})");
        Write("templates/impact.json", R"({"name": "Impact"})");
        Write("templates/needle.json", R"({"name": "Needle"})");
        Load();
        counter = pool.spawned.Connect([this](GameObject& go) { ++spawnedCount[go.name()]; });
        // Two walls, their faces 2.5 units either side of the start, and the two
        // shooters of the duel along z (switched off: they only stand there).
        front = Wall({0, 1, 3});
        Wall({0, 1, -3});
        shooter = StandInShooter("Shooter", {0, 0, -10});
        opponent = StandInShooter("Opponent", {0, 0, 10});
    }

    GameObject* Wall(const glm::vec3& at) {
        GameObject* go = world.CreateGameObject("Wall");
        go->transform().SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize({6, 6, 1});
        return go;
    }

    // Launches from the midpoint at height 1. The opponent is optional because without one there
    // is no duel plane, and the bullet then treats a wall differently.
    RicochetBulletController* Fire(const glm::vec3& velocity, bool withOpponent = true) {
        GameObject* go = pool.Spawn(Template("ricochet"), {0, 1, 0}, IdentityRotation());
        auto* bullet = go->GetComponent<RicochetBulletController>();
        bullet->velocity = velocity;
        bullet->Init();
        bullet->SetShooter(shooter);
        if (withOpponent) bullet->opponents.push_back(opponent);
        return bullet;
    }

    // A name that was never spawned counts as 0 and is not added to the map.
    int Spawned(const std::string& name) const {
        auto it = spawnedCount.find(name);
        return it == spawnedCount.end() ? 0 : it->second;
    }

    GameObject* front = nullptr;
    ShooterController* shooter = nullptr;
    ShooterController* opponent = nullptr;
    std::map<std::string, int> spawnedCount;
    Connection counter;
};

TEST_F(Ricochets, BounceFourTimesInTheDuelPlaneAndEndOnTheFifthWall) {
    // The sideways 3 gives the plane something to remove. Before the first wall the bullet drifts
    // at most 3 * 2.5 / 15 = 0.5 units, well inside the wall's half width of 3.
    RicochetBulletController* bullet = Fire({3, 0, 15});
    std::vector<glm::vec3> bounces;  // the velocity after each counted bounce
    int counted = 0;
    for (int i = 0; i < 600 && pool.IsSpawned(&bullet->gameObject()); ++i) {
        Frames(1);
        if (bullet->ricochetDone != counted) {
            counted = bullet->ricochetDone;
            // The fifth contact raises the count too but ends the bullet, so its velocity is not
            // recorded: five counted, four stored. The pooled object can still be read after it
            // has left play.
            if (pool.IsSpawned(&bullet->gameObject())) bounces.push_back(bullet->velocity);
        }
    }
    EXPECT_FALSE(pool.IsSpawned(&bullet->gameObject()));
    EXPECT_EQ(bullet->ricochetDone, 5);
    ASSERT_EQ(bounces.size(), 4u);
    // Reflected off each face, with the sideways part taken out by the duel plane (the
    // vertical plane through the shooter and its opponent, here x = 0).
    for (std::size_t i = 0; i < bounces.size(); ++i) {
        // The first bounce is off the wall at positive z, so even entries fly back at -15 and odd
        // ones at +15.
        const float along = i % 2 == 0 ? -15.0f : 15.0f;
        EXPECT_NEAR(bounces[i].x, 0.0f, 1e-3f) << "bounce " << i;
        EXPECT_NEAR(bounces[i].y, 0.0f, 1e-3f) << "bounce " << i;
        EXPECT_NEAR(bounces[i].z, along, 1e-3f) << "bounce " << i;
    }
    EXPECT_EQ(Spawned("Impact"), 1);
    EXPECT_EQ(Spawned("Needle"), 1) << "placed at its first contact";
}

TEST_F(Ricochets, WithoutAnOpponentTheReflectionIsNotStored) {
    RicochetBulletController* bullet = Fire({0, 0, 15}, false);
    for (int i = 0; i < 40; ++i) Frames(1);
    EXPECT_EQ(bullet->ricochetDone, 1) << "the wall counted once";
    EXPECT_EQ(bullet->velocity, glm::vec3(0, 0, 15)) << "the game's rule: it keeps its velocity";
    // The wall is 1 thick around z = 3, so 3.5 is its far face; passing that shows the bullet went
    // right through, and still the wall counted only once.
    EXPECT_GT(bullet->transform().position().z, 3.5f) << "through the wall";
    EXPECT_TRUE(pool.IsSpawned(&bullet->gameObject()));
}

TEST_F(Ricochets, OneBouncePerFrame) {
    // With the front wall off, physics reports no contact there, and the contacts below are the
    // only ones the bullet gets.
    front->SetActive(false);
    RicochetBulletController* bullet = Fire({0, 0, 15});
    Frames(1);
    // Two wall contacts reported in one frame (a corner): the second is the same bounce.
    const ContactPoint point{{0, 1, 2.5f}, {0, 0, -1}, 0.0f};
    Collision touch;
    touch.collider = front->GetComponent<Collider>();
    touch.contacts = std::span<const ContactPoint>(&point, 1);
    bullet->OnCollisionEnter(touch);
    // Were this one handled as well, it would turn -15 back into 15 and the count would be 2.
    bullet->OnCollisionEnter(touch);
    EXPECT_EQ(bullet->ricochetDone, 1);
    EXPECT_EQ(bullet->velocity, glm::vec3(0, 0, -15));
    Frames(1);
    bullet->OnCollisionEnter(touch);
    EXPECT_EQ(bullet->ricochetDone, 2) << "a new frame, a new bounce";
    EXPECT_EQ(bullet->velocity, glm::vec3(0, 0, 15));
}

TEST_F(Ricochets, ABodyIsHitNotBouncedOff) {
    // The wall behind the target is taken away so that a bounce could not come from it.
    front->SetActive(false);
    GameObject* target = world.CreateGameObject("Target");
    target->transform().SetPosition({0, 1, 2});
    // Unlike the walls, the target has a rigidbody and a component that records hits.
    target->AddComponent<Rigidbody>()->SetUseGravity(false);
    target->AddComponent<SphereCollider>()->SetRadius(0.4f);
    auto* probe = target->AddComponent<BulletTestTarget>();
    RicochetBulletController* bullet = Fire({0, 0, 15});
    for (int i = 0; i < 30 && pool.IsSpawned(&bullet->gameObject()); ++i) Frames(1);
    ASSERT_EQ(probe->hits.size(), 1u);
    EXPECT_EQ(probe->hits[0].rigidbody, target->GetComponent<Rigidbody>());
    EXPECT_EQ(bullet->ricochetDone, 0);
    EXPECT_FALSE(pool.IsSpawned(&bullet->gameObject())) << "the target ended it";
    EXPECT_NE(target->transform().Find("Needle"), nullptr);
}

TEST_F(Ricochets, ANewFlightCountsFromZero) {
    RicochetBulletController* bullet = Fire({0, 0, 15});
    // Set by hand to stand for a flight already part way through its bounces.
    bullet->ricochetDone = 3;
    bullet->Despawn();
    // The pool must hand back the very same object; with a new one, a count of zero would prove
    // nothing about the reset.
    EXPECT_EQ(Fire({0, 0, 15}), bullet);
    EXPECT_EQ(bullet->ricochetDone, 0);
    // The template does not set this limit, so 4 is the controller's own default, and it survives
    // the reuse.
    EXPECT_EQ(bullet->maxRicochets, 4);
}

}  // namespace
}  // namespace duel::test
