// The per-instance copy-on-write of renderer materials, as the game's code uses it:
// tinting one gun without tinting every gun, a hat taking the body's material.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/graphics/MeshRenderer.h"

namespace duel {
namespace {

// Two renderers whose first slot points at the same asset. The renderers are created from `world`
// in their initialisers, so `world` must be declared before them.
struct TwoGuns {
    World world;
    std::shared_ptr<Material> asset =
        std::make_shared<Material>();  // as the asset database holds it
    MeshRenderer* a = world.CreateGameObject("GunA")->AddComponent<MeshRenderer>();
    MeshRenderer* b = world.CreateGameObject("GunB")->AddComponent<MeshRenderer>();
    TwoGuns() {
        asset->name = "Gun";
        a->sharedMaterials = {asset.get()};  // as the loader binds the field
        b->sharedMaterials = {asset.get()};
    }
};

TEST(RendererMaterial, MaterialIsACopyOfItsOwnAndSharedMaterialThenNamesIt) {
    TwoGuns s;
    // The first call copies the slot's material and puts the copy in the slot. The writes that
    // follow land on that copy.
    Material& mine = s.a->material();
    mine.shader = ShaderKind::Unlit;
    mine.SetColor("_SColor", Color::Red());
    mine.SetFloat("_RampSmooth", 1.0f);

    EXPECT_NE(&mine, s.asset.get());
    EXPECT_EQ(mine.name, "Gun (Instance)");
    EXPECT_EQ(s.a->sharedMaterial(), &mine) << "the copy takes the slot";
    EXPECT_TRUE(s.a->HasInstance());
    EXPECT_EQ(&s.a->material(), &mine) << "asking again gives the same copy";

    EXPECT_EQ(s.b->sharedMaterial(), s.asset.get()) << "the other renderer still shares the asset";
    // The asset still has its defaults. Had the copy shared its data, the writes to the shader,
    // _SColor and _RampSmooth would show up here.
    EXPECT_EQ(s.asset->shader, ShaderKind::Toon);
    EXPECT_EQ(s.asset->shadowColor, (Color{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_FLOAT_EQ(s.asset->rampSmooth, 0.1f);
}

TEST(RendererMaterial, WritingTheSharedMaterialChangesEveryRendererThatUsesIt) {
    TwoGuns s;
    Material& copyOfA = s.a->material();
    s.asset->color = Color::Yellow();
    EXPECT_EQ(s.b->sharedMaterial()->color, Color::Yellow());
    EXPECT_EQ(copyOfA.color, Color::White()) << "a copy made earlier keeps its own values";
}

TEST(RendererMaterial, AssigningAnotherMaterialDropsTheCopyAndTheNextAskCopiesAgain) {
    TwoGuns s;
    Material& first = s.a->material();
    // Observes the copy without owning it, so the test can tell when its last owner lets go.
    std::weak_ptr<const Material> watch = first.weak_from_this();
    first.color = Color::Red();
    s.a->SetMaterial(&first);  // "assign the material back": still its own copy
    EXPECT_TRUE(s.a->HasInstance());

    auto grey = std::make_shared<Material>();
    // This releases the last hold on the copy. `first` dangles from here on, and only `watch` may
    // still be asked about it.
    s.a->SetSharedMaterial(grey.get());
    EXPECT_FALSE(s.a->HasInstance());
    EXPECT_TRUE(watch.expired()) << "nobody holds the dropped copy";
    Material& second = s.a->material();
    EXPECT_EQ(second.color, Color::White()) << "copied from the new material";
    EXPECT_EQ(grey->color, Color::White());
}

TEST(RendererMaterial, AnInstanceHandedToAnotherRendererOutlivesItsMaker) {
    TwoGuns s;
    Material& body = s.a->material();
    body.color = Color::Red();
    const Material* bodyAddress = &body;
    std::weak_ptr<const Material> watch = body.weak_from_this();

    s.b->SetMaterial(&body);  // the hat takes the body's material
    // Destroying the maker ends its share of the material. The slot in `b` holds one too, which
    // keeps `body` valid until that slot is replaced.
    s.world.DestroyImmediate(&s.a->gameObject());
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(s.b->sharedMaterial()->color, Color::Red());

    // The material in this slot was made by the other renderer, so `b` makes its own copy, red
    // included. `body` is still alive while it is copied, so the two addresses must differ.
    Material& hat = s.b->material();
    EXPECT_NE(static_cast<const Material*>(&hat), bodyAddress)
        << "an instance belongs to its maker";
    EXPECT_EQ(hat.color, Color::Red());
    EXPECT_TRUE(watch.expired()) << "released once the slot holds the hat's own copy";
}

TEST(RendererMaterial, SlotsPastTheEndUseTheLastAndEmptySlotsCopyADefault) {
    World world;
    auto* r = world.CreateGameObject("R")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->sharedMaterialAt(0), nullptr);
    // Asking for slot 1 on an empty list grows it to two slots. Slot 0 stays null, slot 1 gets a
    // copy of the default, and index 5 falls back to slot 1 as the last one.
    Material& m = r->material(1);
    EXPECT_EQ(r->materialCount(), 2);
    EXPECT_EQ(m.name, "Default-Material (Instance)");
    EXPECT_EQ(r->sharedMaterialAt(0), nullptr);
    EXPECT_EQ(r->sharedMaterialAt(1), &m);
    EXPECT_EQ(r->sharedMaterialAt(5), &m);
}

}  // namespace
}  // namespace duel
