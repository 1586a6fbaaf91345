// The registry the render module reads: exactly the live renderers, whatever turns them on and off.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RendererRegistry.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"

namespace duel {
namespace {

// Searches by address and does not look inside `r`, so it can also be asked about a renderer that
// has already been destroyed.
bool Listed(World& world, const Renderer* r) {
    auto list = world.Get<RendererRegistry>().renderers();
    return std::find(list.begin(), list.end(), r) != list.end();
}
bool ListedSystem(World& world, const ParticleSystem* ps) {
    auto list = world.Get<RendererRegistry>().particleSystems();
    return std::find(list.begin(), list.end(), ps) != list.end();
}

TEST(RendererRegistry, ListsRenderersWhileTheyAreEnabledOnActiveObjects) {
    World world;
    GameObject* parent = world.CreateGameObject("Gun");
    // The line sits on a child object, so it can be hidden either by its own flag or by its
    // parent's state.
    GameObject* child = world.CreateGameObject("Barrel", &parent->transform());
    auto* mesh = parent->AddComponent<MeshRenderer>();
    auto* line = child->AddComponent<LineRenderer>();
    EXPECT_TRUE(Listed(world, mesh));
    EXPECT_TRUE(Listed(world, line));

    line->SetEnabled(false);
    EXPECT_FALSE(Listed(world, line)) << "the trajectory line hidden";
    line->SetEnabled(true);
    EXPECT_TRUE(Listed(world, line));

    parent->SetActive(false);
    EXPECT_TRUE(world.Get<RendererRegistry>().renderers().empty())
        << "deactivating hides the whole subtree";
    // The flag changes while the object is inactive and the line is already out of the list. It
    // has to be remembered, or reactivating the parent would bring the line back.
    line->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_TRUE(Listed(world, mesh));
    EXPECT_FALSE(Listed(world, line)) << "a disabled renderer stays out when its object comes back";
}

TEST(RendererRegistry, DestroyedRenderersLeaveWhenTheyDie) {
    World world;
    GameObject* a = world.CreateGameObject("A");
    auto* ra = a->AddComponent<SpriteRenderer>();
    auto* rb = world.CreateGameObject("B")->AddComponent<SkinnedMeshRenderer>();
    auto* rc = world.CreateGameObject("C")->AddComponent<MeshRenderer>();

    world.Destroy(a);
    EXPECT_TRUE(Listed(world, ra)) << "destruction waits for the end of the frame";
    // The end of this step carries out the pending destruction. `ra` dangles afterwards and serves
    // only as an address to look for.
    world.Step(1.0f / 60);
    EXPECT_FALSE(Listed(world, ra));

    world.Destroy(rb);  // the component alone
    world.Step(1.0f / 60);
    EXPECT_FALSE(Listed(world, rb));
    ASSERT_EQ(world.Get<RendererRegistry>().renderers().size(), 1u);
    EXPECT_EQ(world.Get<RendererRegistry>().renderers()[0], rc);

    // The immediate form removes the renderer from the list before it returns, with no step in
    // between.
    world.DestroyImmediate(&rc->gameObject());
    EXPECT_TRUE(world.Get<RendererRegistry>().renderers().empty());
}

TEST(RendererRegistry, RemovingFromTheMiddleKeepsTheOthersFindable) {
    World world;
    std::vector<MeshRenderer*> rs;
    for (int i = 0; i < 5; ++i)
        rs.push_back(world.CreateGameObject("R")->AddComponent<MeshRenderer>());
    // Starting from 0 1 2 3 4, removing 1 gives 0 4 2 3, removing 3 gives 0 4 2, removing 0 gives
    // 2 4 and removing 4 leaves 2. Entries 4 and 2 both change place on the way, so a removal that
    // used an old position would take out the wrong renderer.
    rs[1]->SetEnabled(false);
    rs[3]->SetEnabled(false);
    rs[0]->SetEnabled(false);  // each removal moves the last entry into the hole
    rs[4]->SetEnabled(false);
    ASSERT_EQ(world.Get<RendererRegistry>().renderers().size(), 1u);
    EXPECT_TRUE(Listed(world, rs[2]));
    // Joining again puts 4 behind 2, and removing 2 then moves 4 to the front, where it must still
    // be found.
    rs[4]->SetEnabled(true);
    rs[2]->SetEnabled(false);
    EXPECT_TRUE(Listed(world, rs[4]));
    EXPECT_EQ(world.Get<RendererRegistry>().renderers().size(), 1u);
}

TEST(RendererRegistry, ObjectsBuiltUnderAConstructionScopeJoinWhenItCloses) {
    World world;
    MeshRenderer* r = nullptr;
    {
        // Until the block ends the object is not awake, so its renderer must not be visible to
        // whoever reads the registry.
        World::ConstructionScope scope(world);
        r = world.CreateGameObject("Template")->AddComponent<MeshRenderer>();
        EXPECT_FALSE(Listed(world, r));
    }
    EXPECT_TRUE(Listed(world, r));
}

TEST(RendererRegistry, KeepsParticleSystemsInAListOfTheirOwn) {
    World world;
    GameObject* fx = world.CreateGameObject("MuzzleFlash");
    auto* ps = fx->AddComponent<ParticleSystem>();
    auto* mesh = fx->AddComponent<MeshRenderer>();
    // A particle system is a renderer too, so it is listed twice: among all renderers and in the
    // list for systems. The mesh on the same object joins just the first.
    EXPECT_TRUE(Listed(world, ps));
    EXPECT_TRUE(ListedSystem(world, ps));
    EXPECT_EQ(world.Get<RendererRegistry>().particleSystems().size(), 1u) << "only the systems";
    EXPECT_EQ(ps->kind(), RendererKind::Particles);
    EXPECT_EQ(mesh->kind(), RendererKind::Mesh);

    auto* second = world.CreateGameObject("Impact")->AddComponent<ParticleSystem>();
    ps->SetEnabled(false);
    EXPECT_FALSE(ListedSystem(world, ps));
    EXPECT_TRUE(ListedSystem(world, second));
    // One system is disabled and the other destroyed, so both ways out have to update the second
    // list as well.
    world.DestroyImmediate(second);
    EXPECT_TRUE(world.Get<RendererRegistry>().particleSystems().empty());
}

}  // namespace
}  // namespace duel
