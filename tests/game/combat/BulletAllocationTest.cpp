// Bullets in flight touch no heap: their physics steps (the move, the shooter check) and
// the frames around them, once warm.

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/BulletController.h"
#include "platform/math/Rotation.h"
#include "tests/game/combat/BulletTestScene.h"
#include "tests/support/AllocationCounter.h"

namespace duel::test {
namespace {

class BulletAllocation : public BulletTestScene {};

TEST_F(BulletAllocation, WarmFramesOfFlyingBulletsAllocateNothing) {
    Write("templates/bullet.json", R"({
        "name": "Bullet",
        "components": [
          {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "contactResponse": false},
          {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.05, "height": 0.3, "direction": 2},
          {"type": "BulletController", "rb": "@"}]})");
    Load();
    ShooterController* shooter = StandInShooter("Shooter", {0, 0, -1});
    std::vector<BulletController*> bullets;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = pool.Spawn(Template("bullet"), {0.5f * static_cast<float>(i), 1, 0},
                                    IdentityRotation());
        auto* b = go->GetComponent<BulletController>();
        b->velocity = {0, 0.1f * static_cast<float>(i), 20};
        b->Init();
        b->SetShooter(shooter);
        bullets.push_back(b);
    }
    Frames(10);

    gCountAllocations = true;
    const std::int64_t before = gAllocationCount;
    Frames(30);
    const std::int64_t during = gAllocationCount - before;
    gCountAllocations = false;

    EXPECT_EQ(during, 0) << "heap allocations in 30 frames of 20 bullets";
    for (BulletController* b : bullets) EXPECT_TRUE(pool.IsSpawned(&b->gameObject()));
    EXPECT_GT(bullets[0]->transform().position().z, 10.0f) << "they did fly";
}

}  // namespace
}  // namespace duel::test
