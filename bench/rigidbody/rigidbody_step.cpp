// The fixed step of a duel-sized scene through the component layer (PhysicsService:
// transform sync, step, contact publishing), against the same scene stepped directly
// in the PhysicsWorld; and the heap allocations of a steady step, split by who makes
// them.
//
// Counters per step:
//   layer_allocs   operator new calls by the component layer (outside the world's step)
//   world_allocs   operator new calls inside PhysicsWorld::Step (the handle layer)
//   bullet_allocs  Bullet's own allocations (btAlignedAlloc), anywhere in the step
// The goal for layer_allocs is 0.

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/CapsuleCollider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include "tests/support/AllocationCounter.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// The shared counting allocator (tests/support/AllocationCounter.h) counts operator new;
// Bullet's own allocator hook is counted here.
bool& gCounting = duel::test::gCountAllocations;
std::int64_t& gNews = duel::test::gAllocationCount;
std::int64_t gBulletAllocs = 0;

void* BulletAlloc(std::size_t size) {
    if (gCounting) ++gBulletAllocs;
    return std::malloc(size);
}
void BulletFree(void* p) {
    std::free(p);
}
}  // namespace

namespace duel {
namespace {

constexpr float kStep = 0.02f;
constexpr int kBullets = 20;

// Two piles of 11 capsules each (ragdoll-sized parts, resting once settled) on a
// ground slab, and kinematic trigger bullets flying circles in the open.
struct DuelScene {
    World world{WorldSettings{1, kStep}};
    PhysicsService& physics = world.Get<PhysicsService>();
    std::vector<Rigidbody*> bullets;
    int frame = 0;

    DuelScene() {
        GameObject* ground = world.CreateGameObject("Ground");
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});
        for (int side = 0; side < 2; ++side) {
            GameObject* root = world.CreateGameObject(side == 0 ? "Player" : "Enemy");
            root->transform().SetPosition({side == 0 ? -4.0f : 4.0f, 0.0f, 0.0f});
            for (int part = 0; part < 11; ++part) {
                GameObject* bone = world.CreateGameObject("Bone", &root->transform());
                bone->transform().SetLocalPosition({0.3f * static_cast<float>(part % 3),
                                                    0.12f + 0.25f * static_cast<float>(part / 3),
                                                    0.0f});
                bone->transform().SetLocalRotation(glm::angleAxis(1.5707964f, glm::vec3(0, 0, 1)));
                auto* capsule = bone->AddComponent<CapsuleCollider>();
                capsule->SetRadius(0.1f);
                capsule->SetHeight(0.25f);
                bone->AddComponent<Rigidbody>()->SetMass(4.0f);
            }
        }
        for (int i = 0; i < kBullets; ++i) {
            GameObject* b = world.CreateGameObject("Bullet");
            b->transform().SetPosition(BulletPosition(i, 0));
            auto* capsule = b->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.05f);
            capsule->SetHeight(0.3f);
            capsule->SetDirection(2);
            capsule->SetTrigger(true);
            auto* rb = b->AddComponent<Rigidbody>();
            rb->SetKinematic(true);
            rb->SetContactResponse(false);
            bullets.push_back(rb);
        }
        for (int i = 0; i < 200; ++i) Step();  // settle the piles
    }
    static glm::vec3 BulletPosition(int i, int frame) {
        const float a = 0.05f * static_cast<float>(frame) + 0.3f * static_cast<float>(i);
        return {12.0f * std::cos(a), 3.0f + 0.1f * static_cast<float>(i), 12.0f * std::sin(a)};
    }
    void Step() {
        ++frame;
        for (int i = 0; i < kBullets; ++i)
            bullets[static_cast<std::size_t>(i)]->MovePosition(BulletPosition(i, frame));
        physics.Simulate(kStep);
    }
};

void BM_ComponentLayerStep(benchmark::State& state) {
    btAlignedAllocSetCustom(BulletAlloc, BulletFree);
    DuelScene scene;
    std::int64_t worldNews = 0;
    std::int64_t mark = 0;
    Connection before = scene.physics.beforeStep().Connect([&](float) { mark = gNews; });
    Connection after = scene.physics.afterStep().Connect([&](float) { worldNews += gNews - mark; });
    gNews = 0;
    gBulletAllocs = 0;
    gCounting = true;
    for (auto _ : state) scene.Step();
    gCounting = false;
    const auto steps = static_cast<double>(state.iterations());
    state.counters["layer_allocs"] = static_cast<double>(gNews - worldNews) / steps;
    state.counters["world_allocs"] = static_cast<double>(worldNews) / steps;
    state.counters["bullet_allocs"] = static_cast<double>(gBulletAllocs) / steps;
}
BENCHMARK(BM_ComponentLayerStep)->Unit(benchmark::kMicrosecond);

// The same scene, its bodies moved through the handles: the floor under the layer.
void BM_PhysicsWorldStepAlone(benchmark::State& state) {
    btAlignedAllocSetCustom(BulletAlloc, BulletFree);
    DuelScene scene;
    PhysicsWorld& world = scene.physics.physicsWorld();
    std::vector<BodyHandle> handles;
    for (Rigidbody* rb : scene.bullets) handles.push_back(rb->handle());
    gNews = 0;
    gBulletAllocs = 0;
    gCounting = true;
    for (auto _ : state) {
        ++scene.frame;
        for (int i = 0; i < kBullets; ++i) {
            world.MovePosition(handles[static_cast<std::size_t>(i)],
                               DuelScene::BulletPosition(i, scene.frame));
        }
        world.Step(kStep);
    }
    gCounting = false;
    const auto steps = static_cast<double>(state.iterations());
    state.counters["world_allocs"] = static_cast<double>(gNews) / steps;
    state.counters["bullet_allocs"] = static_cast<double>(gBulletAllocs) / steps;
}
BENCHMARK(BM_PhysicsWorldStepAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace duel

BENCHMARK_MAIN();
