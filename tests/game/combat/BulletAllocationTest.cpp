// Bullets in flight touch no heap: their physics steps (the move, the shooter check) and
// the frames around them, once warm; and a warm shot out of the pool and back.

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/BulletController.h"
#include "platform/math/Rotation.h"
#include "tests/game/combat/BulletTestScene.h"
#include "tests/support/AllocationCounter.h"

namespace duel::test {
namespace {

constexpr const char* kBullet = R"({
    "name": "Bullet",
    "components": [
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "contactResponse": false},
      {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.05, "height": 0.3, "direction": 2},
      {"type": "BulletController", "rb": "@"}]})";

class BulletAllocation : public BulletTestScene {};

TEST_F(BulletAllocation, WarmFramesOfFlyingBulletsAllocateNothing) {
    Write("templates/bullet.json", kBullet);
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

TEST_F(BulletAllocation, AWarmShotCycleFromThePoolAllocatesNothing) {
    Write("templates/bullet.json", kBullet);
    Load();
    ShooterController* shooter = StandInShooter("Shooter", {0, 0, -1});
    ShooterController* target = StandInShooter("Target", {0, 0, 30});
    const std::vector<Ref<ShooterController>> others{
        Ref<ShooterController>(StandInShooter("Other", {3, 0, 30}))};
    const TemplateRef bullet = Template("bullet");
    // A shot as the shooter fires one: out of the pool, aimed, told whom it may hit,
    // a few steps of flight, back to the pool.
    auto shot = [&] {
        GameObject* go = pool.Spawn(bullet, {0, 1, 0}, IdentityRotation());
        auto* b = go->GetComponent<BulletController>();
        b->velocity = {0, 0, 20};
        b->Init();
        b->SetShooter(shooter);
        b->SetOpponents(Ref<ShooterController>(target), others);
        Frames(3);
        b->Despawn();
        return b;
    };
    for (int i = 0; i < 3; ++i) shot();

    gCountAllocations = true;
    const std::int64_t before = gAllocationCount;
    constexpr int kShots = 10;
    BulletController* last = nullptr;
    for (int i = 0; i < kShots; ++i) last = shot();
    const std::int64_t during = gAllocationCount - before;
    gCountAllocations = false;

    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->opponents.size(), 2u);
    EXPECT_EQ(pool.InactiveCount(bullet), 1) << "one bullet went round";
    // The bullet's body is parked in the world while it waits in the pool, and its
    // shapes, the pool's notify lists and the opponents' list are all reused.
    EXPECT_EQ(during, 0) << "heap allocations in " << kShots << " warm shots";
}

}  // namespace
}  // namespace duel::test
