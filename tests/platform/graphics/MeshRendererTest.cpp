// Meshes placed in the world: plain ones at their object, skinned ones on their bones.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/math/Rotation.h"

namespace duel {
namespace {

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    // Each component may differ by up to eps, the limit included. A NaN component compares false
    // and so fails the check.
    if (glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(eps))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

// glm stores matrices by column, and the fourth column of a placement matrix is its translation:
// the point where the primitive's own origin lands in the world.
glm::vec3 Origin(const WorldPrimitive& w) {
    return glm::vec3(w.matrix[3]);
}
// The first three columns are the primitive's x, y and z axes in the world, still stretched by
// scale. Normalising leaves the direction alone, so tests of scale measure the raw column instead.
// The axis must not be scaled to zero.
glm::vec3 Axis(const WorldPrimitive& w, int i) {
    return glm::normalize(glm::vec3(w.matrix[i]));
}

// With the default empty bone name the primitive belongs to the renderer's own object.
MeshPrimitive Prim(PrimitiveShape shape, glm::vec3 position, glm::vec3 size, std::string bone = {},
                   int material = 0) {
    MeshPrimitive p;
    p.shape = shape;
    p.position = position;
    p.size = size;
    p.bone = std::move(bone);
    p.materialIndex = material;
    return p;
}

TEST(MeshRenderer, PlacesPrimitivesThroughItsObjectsTransform) {
    World world;
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* go = world.CreateGameObject("Crate", &parent->transform());
    go->transform().SetLocalPosition({1, 0, 0});
    go->transform().SetLocalRotation(Euler(0, 90, 0));  // +z turns to +x
    // The primitive names a bone, but a plain MeshRenderer does not look for one and places it at
    // its object.
    Mesh mesh{"Crate", {Prim(PrimitiveShape::Box, {0, 0, 1}, {1, 2, 3}, "ignored", 1)}};
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMesh = &mesh;

    std::vector<WorldPrimitive> out;
    // The return value is the number of primitives added to the list.
    ASSERT_EQ(r->AppendWorldPrimitives(out), 1);
    EXPECT_TRUE(Near(Origin(out[0]), {4, 0, 0})) << "(1,0,0) then 1 forward (+x), both scaled by 2";
    EXPECT_TRUE(Near(Axis(out[0], 2), {1, 0, 0}));
    EXPECT_NEAR(glm::length(glm::vec3(out[0].matrix[0])), 2.0f, 1e-5f)
        << "parent scale is in the matrix";
    EXPECT_EQ(out[0].size, glm::vec3(1, 2, 3)) << "size stays separate";
    EXPECT_EQ(out[0].materialIndex, 1);

    // Box of 1 x 2 x 3 turned so its z runs along x, scaled by 2: 6 x 4 x 2.
    const Bounds b = r->bounds();
    EXPECT_TRUE(Near(b.center, {4, 0, 0}));
    // In half sizes, (0.5, 1, 1.5) doubles to (1, 2, 3), and the quarter turn about y swaps x and
    // z.
    EXPECT_TRUE(Near(b.extents, {3, 2, 1}));
}

TEST(MeshRenderer, BuiltInMeshesHaveTheUsualSizes) {
    struct Case {
        const char* name;
        glm::vec3 extents;
    };
    // The sizes are half extents: the capsule and the cylinder are 2 high and 1 wide, the box and
    // the sphere 1 along each axis.
    for (const Case& c :
         {Case{"Box", {0.5f, 0.5f, 0.5f}}, Case{"Sphere", {0.5f, 0.5f, 0.5f}},
          Case{"Capsule", {0.5f, 1.0f, 0.5f}}, Case{"Cylinder", {0.5f, 1.0f, 0.5f}}}) {
        const Mesh* m = Mesh::FindBuiltIn(c.name);
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_TRUE(Near(m->LocalBounds().extents, c.extents)) << c.name;
    }
    // An unknown name gives null, so callers must check the result. A known name gives the shared
    // mesh itself, which is why the next line can compare addresses.
    EXPECT_EQ(Mesh::FindBuiltIn("Cone"), nullptr);
    EXPECT_EQ(Mesh::FindBuiltIn("Capsule"), &Mesh::UnitCapsule());
}

TEST(PrimitiveShapes, CapsuleCapsNeverShrinkBelowItsRadius) {
    // The radius is half the larger of x and z, 0.6 / 2 = 0.3, and is used for both. The half
    // height of 0.1 is less than that and is raised to 0.3, which leaves a ball.
    EXPECT_TRUE(Near(PrimitiveHalfExtents(PrimitiveShape::Capsule, {0.4f, 0.2f, 0.6f}),
                     {0.3f, 0.3f, 0.3f}));
    // Here the radius is 0.2 and the half height of 1 already exceeds it, so the height stays as
    // given.
    EXPECT_TRUE(Near(PrimitiveHalfExtents(PrimitiveShape::Capsule, {0.4f, 2.0f, 0.2f}),
                     {0.2f, 1.0f, 0.2f}));
    // A cylinder has no caps, so each axis is simply halved, even where the height is below the
    // radius.
    EXPECT_TRUE(Near(PrimitiveHalfExtents(PrimitiveShape::Cylinder, {0.4f, 0.2f, 0.6f}),
                     {0.2f, 0.1f, 0.3f}));
}

// A small ragdoll skeleton: Root > Hips > Spine > Head, and a body mesh with a
// capsule per bone plus a badge on the renderer's own object.
struct Body {
    // The world comes first because the initialisers below create their objects from it, each
    // parent ahead of its children.
    World world;
    GameObject* character = world.CreateGameObject("Character");
    GameObject* root = world.CreateGameObject("Root", &character->transform());
    GameObject* hips = world.CreateGameObject("Hips", &root->transform());
    GameObject* spine = world.CreateGameObject("Spine", &hips->transform());
    GameObject* head = world.CreateGameObject("Head", &spine->transform());
    GameObject* skin = world.CreateGameObject("Skin", &character->transform());
    Mesh mesh{"Body",
              {Prim(PrimitiveShape::Capsule, {0, 0.1f, 0}, {0.3f, 0.4f, 0.3f}, "Hips"),
               Prim(PrimitiveShape::Capsule, {0, 0.2f, 0}, {0.3f, 0.5f, 0.3f}, "Spine"),
               Prim(PrimitiveShape::Sphere, {0, 0.1f, 0}, {0.25f, 0.25f, 0.25f}, "Head"),
               Prim(PrimitiveShape::Box, {0, 0, 0.2f}, {0.1f, 0.1f, 0.01f})}};
    SkinnedMeshRenderer* renderer = nullptr;

    // The bones are bound by name in Awake, which needs both the mesh and the root bone. The scope
    // holds Awake back until those fields are set; without it the binding would run on empty
    // fields.
    Body() {
        hips->transform().SetLocalPosition({0, 1, 0});
        spine->transform().SetLocalPosition({0, 0.2f, 0});
        head->transform().SetLocalPosition({0, 0.5f, 0});
        skin->transform().SetLocalPosition({0, 0, 1});
        World::ConstructionScope scope(world);  // fields set before Awake, as the loader does
        renderer = skin->AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = &mesh;
        renderer->rootBone = &root->transform();
    }
    // Gathers into a new list on each call, so its size is the number of shapes placed in that one
    // pass.
    std::vector<WorldPrimitive> Placed() const {
        std::vector<WorldPrimitive> out;
        renderer->AppendWorldPrimitives(out);
        return out;
    }
};

TEST(SkinnedMeshRenderer, BindsItsBonesByNameUnderTheRootOnAwake) {
    Body b;
    // The mesh has four primitives but only three bones, because the badge names none and takes no
    // entry. The entries follow the order in which the mesh names its bones.
    ASSERT_EQ(b.renderer->bones.size(), 3u);
    EXPECT_EQ(b.renderer->bones[0].Get(), &b.hips->transform());
    EXPECT_EQ(b.renderer->bones[1].Get(), &b.spine->transform());
    EXPECT_EQ(b.renderer->bones[2].Get(), &b.head->transform());
}

TEST(SkinnedMeshRenderer, EachPrimitiveFollowsItsBonesWorldTransform) {
    Body b;
    // The ragdoll bends: the hips swing 90 degrees about z, the spine is knocked aside.
    b.character->transform().SetPosition({5, 0, 0});
    b.hips->transform().SetLocalRotation(Euler(0, 0, 90));  // +y rolls to -x
    b.spine->transform().SetLocalPosition({0.1f, 0.2f, 0});
    b.head->transform().SetLocalScale({2, 2, 2});

    const std::vector<WorldPrimitive> placed = b.Placed();
    ASSERT_EQ(placed.size(), 4u);
    const auto& mesh = b.mesh.primitives;
    // The loop stops before the fourth primitive, which has no bone and is checked by itself
    // below. For the first three, primitive i belongs to bone i.
    for (int i = 0; i < 3; ++i) {
        const Transform& bone = *b.renderer->bones[static_cast<std::size_t>(i)];
        // The expected point comes from the bone's live transform, so a placement left over from
        // the pose at Awake would fail here.
        EXPECT_TRUE(Near(Origin(placed[static_cast<std::size_t>(i)]),
                         bone.TransformPoint(mesh[static_cast<std::size_t>(i)].position)))
            << mesh[static_cast<std::size_t>(i)].bone;
        EXPECT_TRUE(Near(Axis(placed[static_cast<std::size_t>(i)], 1), bone.up()))
            << mesh[static_cast<std::size_t>(i)].bone;
    }
    // Worked through: hips at (5, 1, 0) with their y along -x; the spine 0.1 along x and 0.2 along
    // y of the hips, so (5 - 0.2, 1 + 0.1, 0); its capsule 0.2 further along -x.
    EXPECT_TRUE(Near(Origin(placed[1]), {4.6f, 1.1f, 0}));
    EXPECT_NEAR(glm::length(glm::vec3(placed[2].matrix[0])), 2.0f, 1e-5f)
        << "the head's scale reaches its sphere";
    // The skin object sits 1 along z under the character at x = 5, and the badge adds 0.2, which
    // gives (5, 0, 1.2). The bent hips do not affect it.
    EXPECT_TRUE(Near(Origin(placed[3]), {5, 0, 1.2f}))
        << "a primitive without a bone follows the renderer's object";

    const Bounds bounds = b.renderer->bounds();
    // This covers the origins of the shapes and not their full extents.
    for (const WorldPrimitive& w : placed) EXPECT_TRUE(bounds.Contains(Origin(w)));
}

TEST(SkinnedMeshRenderer, RebindingTheBoneArrayMovesPartsOntoAnotherSkeleton) {
    Body b;
    // A second skeleton with the same bone names elsewhere: the part is rebound onto it.
    GameObject* other = b.world.CreateGameObject("OtherRoot");
    other->transform().SetPosition({0, 0, 10});
    GameObject* hips = b.world.CreateGameObject("Hips", &other->transform());
    GameObject* spine = b.world.CreateGameObject("Spine", &hips->transform());
    // Only Hips and Spine get a replacement and the last entry is left null. The rootBone still
    // points into the first skeleton, so the search for Head finds the old one.
    b.renderer->bones = {&hips->transform(), &spine->transform(), nullptr};

    const std::vector<WorldPrimitive> placed = b.Placed();
    ASSERT_EQ(placed.size(), 4u);
    // The new bones have no offsets of their own, so both sit at (0, 0, 10) and the shapes show
    // just their own heights of 0.1 and 0.2.
    EXPECT_TRUE(Near(Origin(placed[0]), {0, 0.1f, 10}));
    EXPECT_TRUE(Near(Origin(placed[1]), {0, 0.2f, 10}));
    EXPECT_TRUE(Near(Origin(placed[2]), b.head->transform().TransformPoint({0, 0.1f, 0})))
        << "a bone missing from the array is still found under the root";
}

TEST(SkinnedMeshRenderer, AShapeWithoutItsBoneIsNotDrawnAndTheMissIsLoggedOnce) {
    Body b;
    // An empty array leaves the search under rootBone as the way to find bones. That search
    // includes the root itself, since Hips is now the root and its capsule is still drawn.
    b.renderer->bones.clear();
    b.renderer->rootBone = &b.hips->transform();
    b.world.DestroyImmediate(b.head);
    LogCapture log;
    // Hips, Spine and the badge remain. The second pass meets the same missing bone again, and the
    // count below shows that it does not log another warning.
    EXPECT_EQ(b.Placed().size(), 3u);
    EXPECT_EQ(b.Placed().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "SkinnedMeshRenderer on 'Skin': no bone 'Head' for mesh 'Body'"));

    // Called after the warnings are counted, so nothing it may log can change that count. The
    // array keeps one entry for each named bone, found or not.
    b.renderer->RebindBones();
    ASSERT_EQ(b.renderer->bones.size(), 3u);
    EXPECT_FALSE(b.renderer->bones[2]) << "an unmatched bone stays empty";
}

// Unlike the case above, the bones stay as Awake bound them and a first pass has already placed
// all four shapes. Once the head is gone its sphere is left out, not drawn at its last position.
TEST(SkinnedMeshRenderer, ABoneDestroyedLaterTakesItsShapeAway) {
    Body b;
    ASSERT_EQ(b.Placed().size(), 4u);
    b.world.DestroyImmediate(b.head);
    EXPECT_EQ(b.Placed().size(), 3u);
}

}  // namespace
}  // namespace duel
