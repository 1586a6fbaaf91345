// Warm frames of effects and of gathering what to draw must not touch the heap.
// This file replaces the global allocation functions of the whole test program
// with counting ones; counting is on only inside the window a test opens.

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/World.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RendererRegistry.h"
#include "platform/graphics/SkinnedMeshRenderer.h"

namespace {
// The shared counting allocator (tests/support/AllocationCounter.h), under this file's names.
bool& gCounting = duel::test::gCountAllocations;
std::int64_t& gAllocations = duel::test::gAllocationCount;
}  // namespace

namespace duel {
namespace {

TEST(GraphicsAllocation, WarmFramesOfParticlesAndDrawListsAllocateNothing) {
    World world;
    // Effects that keep emitting and killing particles every frame, in both spaces.
    for (int i = 0; i < 12; ++i) {
        World::ConstructionScope scope(world);
        auto* ps = world.CreateGameObject("Fire")->AddComponent<ParticleSystem>();
        ps->rateOverTime = 120.0f;
        ps->duration = 0.7f;
        ps->startLifetime = {0.1f, 0.4f};
        ps->maxParticles = 64;
        ps->gravityModifier = -0.3f;
        ps->shape =
            i % 2 ? ParticleSystem::EmitterShape::Sphere : ParticleSystem::EmitterShape::Cone;
        ps->simulationSpace =
            i % 3 ? ParticleSystem::SimulationSpace::World : ParticleSystem::SimulationSpace::Local;
    }
    Mesh body{"Body", {}};
    GameObject* root = world.CreateGameObject("Root");
    Transform* parent = &root->transform();
    for (const char* bone : {"Hips", "Spine", "Chest", "Head"}) {
        parent = &world.CreateGameObject(bone, parent)->transform();
        MeshPrimitive p;
        p.shape = PrimitiveShape::Capsule;
        p.bone = bone;
        body.primitives.push_back(p);
    }
    SkinnedMeshRenderer* skin = nullptr;
    {
        World::ConstructionScope scope(world);
        skin = world.CreateGameObject("Skin")->AddComponent<SkinnedMeshRenderer>();
        skin->sharedMesh = &body;
        skin->rootBone = &root->transform();
    }
    auto* line = world.CreateGameObject("Line")->AddComponent<LineRenderer>();

    // What the render module does each frame: gather primitives into a reused list.
    std::vector<WorldPrimitive> primitives;
    float sink = 0.0f;
    auto frame = [&](int i) {
        root->transform().SetLocalPosition({0.01f * static_cast<float>(i), 0, 0});
        line->SetPosition(1, {0, 0, static_cast<float>(i % 10)});
        world.Step(1.0f / 60.0f);
        primitives.clear();
        for (Renderer* r : world.Get<RendererRegistry>().renderers()) {
            if (r->kind() == RendererKind::SkinnedMesh)
                static_cast<SkinnedMeshRenderer*>(r)->AppendWorldPrimitives(primitives);
            sink += r->bounds().extents.x;
        }
        for (ParticleSystem* ps : world.Get<RendererRegistry>().particleSystems()) {
            for (int k = 0; k < ps->particleCount(); ++k)
                sink += ps->ParticleSize(k) + ps->ParticleColor(k).a;
        }
    };
    for (int i = 0; i < 120; ++i) frame(i);

    int live = 0;
    for (ParticleSystem* ps : world.Get<RendererRegistry>().particleSystems())
        live += ps->particleCount();
    ASSERT_GT(live, 100) << "the effects are busy";
    ASSERT_EQ(primitives.size(), 4u);

    gAllocations = 0;
    gCounting = true;
    for (int i = 120; i < 420; ++i) frame(i);
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
    EXPECT_GT(sink, 0.0f);
}

}  // namespace
}  // namespace duel
