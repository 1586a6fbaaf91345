// Needle fragments stuck into a target by a bullet: they stay while the target's collider
// is on and leave (starting their spawner) once it is switched off.

#include <gtest/gtest.h>

#include "game/combat/BulletController.h"
#include "game/combat/NeedleShotFragmentController.h"
#include "game/combat/NeedleShotFragmentSpawner.h"
#include "platform/math/Rotation.h"
#include "platform/rigidbody/SphereCollider.h"
#include "tests/game/combat/BulletTestScene.h"
#include "tests/game/combat/BulletTestTarget.h"

namespace duel::test {
namespace {

// Fires a real bullet into a target so that it leaves a needle there, then switches the target's
// collider off and watches the needle go. The templates form a chain: the bullet names the needle
// as its attachable, and the needle's spawner names the drop. SetUp puts the target in the
// bullet's path, StickNeedle flies the shot and hands back the needle, and the tests then step
// frames and look at the pool and the world.
class NeedleFragments : public BulletTestScene {
  protected:
    void SetUp() override {
        Write("templates/needleBullet.json", R"({
            "name": "NeedleBullet",
            "components": [
              {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "contactResponse": false},
              {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.03, "height": 0.3, "direction": 2},
              {"type": "BulletController", "attachables": ["template:needle"]}]})");
        Write("templates/needle.json", R"({
            "name": "Needle",
            "components": [{"type": "NeedleShotFragmentController"},
                           {"type": "NeedleShotFragmentSpawner", "spawnTemplate": "template:drop"}]})");
        Write("templates/drop.json", R"({"name": "Drop"})");
        Load();
        target = world.CreateGameObject("Target");
        target->transform().SetPosition({0, 1, 3});
        // Without gravity the target stays at height 1, level with the bullet's flight.
        target->AddComponent<Rigidbody>()->SetUseGravity(false);
        collider = target->AddComponent<SphereCollider>();
        collider->SetRadius(0.5f);
        target->AddComponent<BulletTestTarget>();
    }

    // Gives the needle stuck to the target, or null if there is none, so callers assert on it
    // first. The sphere's near side is at z = 3 - 0.5 = 2.5, about 0.2 s away at 12 units a
    // second; the 60 frames only bound the wait if the bullet misses.
    GameObject* StickNeedle() {
        GameObject* go = pool.Spawn(Template("needleBullet"), {0, 1, 0}, IdentityRotation());
        auto* bullet = go->GetComponent<BulletController>();
        bullet->velocity = {0, 0, 12};
        bullet->Init();
        for (int i = 0; i < 60 && pool.IsSpawned(go); ++i) Frames(1);
        Transform* needle = target->transform().Find("Needle");
        return needle ? &needle->gameObject() : nullptr;
    }

    GameObject* target = nullptr;
    SphereCollider* collider = nullptr;
};

TEST_F(NeedleFragments, LeaveWhenTheTargetsColliderIsSwitchedOff) {
    GameObject* needle = StickNeedle();
    ASSERT_NE(needle, nullptr);
    Frames(10);
    EXPECT_EQ(needle->GetComponent<NeedleShotFragmentController>()->spawner.Get(),
              needle->GetComponent<NeedleShotFragmentSpawner>())
        << "found on its first frame";
    EXPECT_TRUE(pool.IsSpawned(needle)) << "the target still stands";
    // Taken while the needle is still stuck, because leaving detaches it; the drop must appear at
    // exactly this place.
    const glm::vec3 at = needle->transform().position();

    collider->SetEnabled(false);  // the target is hidden
    Frames(1);
    EXPECT_FALSE(pool.IsSpawned(needle));
    EXPECT_EQ(needle->transform().parent(), nullptr);
    GameObject* drop = world.Find("Drop");
    ASSERT_NE(drop, nullptr) << "the spawner started";
    EXPECT_EQ(drop->transform().position(), at);
}

TEST_F(NeedleFragments, AFragmentWithoutAParentOrWithoutASpawnerIsLeftAlone) {
    GameObject* loose = pool.Spawn(Template("needle"), {0, 0, 0}, IdentityRotation());
    Frames(5);
    EXPECT_TRUE(pool.IsSpawned(loose));

    GameObject* needle = StickNeedle();
    ASSERT_NE(needle, nullptr);
    // The spawner component stays but has nothing to spawn: the needle still leaves with the
    // collider, only without a drop.
    needle->GetComponent<NeedleShotFragmentSpawner>()->spawnTemplate = TemplateRef();
    collider->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(pool.IsSpawned(needle));
    EXPECT_EQ(world.Find("Drop"), nullptr);
}

}  // namespace
}  // namespace duel::test
