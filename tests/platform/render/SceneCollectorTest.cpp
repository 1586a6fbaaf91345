/*
 * Checks how SceneCollector turns the live renderers of a World into the items of a DrawList. The
 * first two tests only inspect the list: one covers meshes, lines, particles and sprites, the
 * other a skinned shape that follows its bone. The last carries the list on through a CameraView
 * and the offscreen renderer to real pixels. Collection reads the world as it stands at the call,
 * so objects are moved or switched off before it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/render/SceneCollector.h"
#include "tests/platform/render/OffscreenContext.h"

namespace duel {
namespace {

// Gives each primitive its own material slot: the cylinder keeps the default index and the sphere
// uses 1. One renderer therefore has to yield two draws with different materials. The sphere's
// offset of one metre shows whether a primitive's own position is applied.
Mesh TwoPartMesh() {
    Mesh mesh;
    mesh.name = "Post";
    MeshPrimitive post;
    post.shape = PrimitiveShape::Cylinder;
    post.size = {0.2f, 2.0f, 0.2f};
    MeshPrimitive top;
    top.shape = PrimitiveShape::Sphere;
    top.position = {0.0f, 1.0f, 0.0f};
    top.size = glm::vec3(0.5f);
    top.materialIndex = 1;
    mesh.primitives = {post, top};
    return mesh;
}

TEST(SceneCollector, TurnsEachKindOfRendererIntoDrawItems) {
    World world;
    const Mesh mesh = TwoPartMesh();
    Material wood;
    wood.color = {0.6f, 0.4f, 0.2f, 1.0f};
    wood.shadowColor = {0.3f, 0.2f, 0.1f, 1.0f};
    wood.rampSmooth = 0.5f;
    Material glow;
    glow.shader = ShaderKind::Additive;
    glow.color = Color::Red();  // not used by additive kinds: the tint is
    glow.tintColor = {0.5f, 1.0f, 0.5f, 0.5f};

    GameObject* post = world.CreateGameObject("Post");
    post->transform().SetPosition({3.0f, 0.0f, 0.0f});
    auto* meshRenderer = post->AddComponent<MeshRenderer>();
    meshRenderer->sharedMesh = &mesh;
    // The order matters: materialIndex picks from this list, so the cylinder gets wood and the
    // sphere glow.
    meshRenderer->SetSharedMaterials({&wood, &glow});

    auto* line = world.CreateGameObject("Aim")->AddComponent<LineRenderer>();
    // Three points make two segments. The middle point is halfway along the length, which gives
    // round numbers for the interpolated width and alpha.
    line->positions = {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}};
    line->startWidth = 0.2f;
    line->endWidth = 0.0f;
    line->startColor = Color::White();
    line->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    line->SetSharedMaterial(&glow);

    GameObject* sparks = nullptr;
    ParticleSystem* particles = nullptr;
    {
        // The pointers are declared outside this block because the particles are emitted, and the
        // object switched off, after the scope has closed.
        World::ConstructionScope scope(world);
        sparks = world.CreateGameObject("Sparks");
        particles = sparks->AddComponent<ParticleSystem>();
        // With this off, the four particles emitted below are the only ones, and the billboard
        // count can be exact.
        particles->playOnAwake = false;
        particles->startColor = {1.0f, 0.5f, 0.0f, 1.0f};
        particles->startSize = {0.3f, 0.3f};
    }
    particles->Emit(4);

    Sprite coin{"Coin", Color::Yellow(), Sprite::Shape::Circle, "$", {}, {}};
    auto* sprite = world.CreateGameObject("Icon")->AddComponent<SpriteRenderer>();
    sprite->sprite = &coin;
    sprite->size = {0.5f, 0.5f};

    DrawList list;
    SceneCollector collector;
    collector.Collect(world, list);

    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_EQ(list.billboards.size(), 4u);
    const MeshDraw* cylinder = &list.meshes[0];
    const MeshDraw* sphere = &list.meshes[1];
    // The test doesn't rely on the order of the two draws. Only the local pointers are swapped,
    // not the list.
    if (cylinder->shape != PrimitiveShape::Cylinder) std::swap(cylinder, sphere);
    EXPECT_EQ(cylinder->shape, PrimitiveShape::Cylinder);
    EXPECT_EQ(cylinder->size, glm::vec3(0.2f, 2.0f, 0.2f));
    // Column 3 of the matrix is the translation. The primitive's size travels beside the matrix in
    // its own field.
    EXPECT_EQ(glm::vec3(cylinder->matrix[3]), glm::vec3(3.0f, 0.0f, 0.0f));
    // The wood material never sets a shader, so this also pins Toon as the default.
    EXPECT_EQ(cylinder->material.shader, ShaderKind::Toon);
    EXPECT_EQ(cylinder->material.color, wood.color);
    EXPECT_EQ(cylinder->material.shadowColor, wood.shadowColor);
    EXPECT_EQ(cylinder->material.rampSmooth, 0.5f);
    // The object's (3, 0, 0) plus the sphere's own offset (0, 1, 0).
    EXPECT_EQ(glm::vec3(sphere->matrix[3]), glm::vec3(3.0f, 1.0f, 0.0f));
    EXPECT_EQ(sphere->material.shader, ShaderKind::Additive);
    EXPECT_EQ(sphere->material.color, glow.tintColor);  // the draw colour of an additive kind

    // Two segments, widths and colours along the whole line, times the material's tint.
    ASSERT_EQ(list.lines.size(), 2u);
    EXPECT_EQ(list.lines[0].from, glm::vec3(0, 0, 0));
    EXPECT_EQ(list.lines[1].to, glm::vec3(0, 0, 4));
    EXPECT_FLOAT_EQ(list.lines[0].fromWidth, 0.2f);
    // The width runs from 0.2 to 0 over the whole line, so it is 0.1 at the middle point, where
    // the first segment ends.
    EXPECT_FLOAT_EQ(list.lines[0].toWidth, 0.1f);
    EXPECT_FLOAT_EQ(list.lines[1].toWidth, 0.0f);
    // The line's alpha falls from 1 to 0 and is multiplied by the tint's 0.5: 1 x 0.5 = 0.5 at the
    // start, and 0.5 x 0.5 = 0.25 at the middle point.
    EXPECT_FLOAT_EQ(list.lines[0].fromColor.a, 0.5f);
    EXPECT_FLOAT_EQ(list.lines[1].fromColor.a, 0.25f);
    EXPECT_TRUE(list.lines[0].additive);

    ASSERT_EQ(list.billboards.size(), 4u);
    EXPECT_FLOAT_EQ(list.billboards[0].size, 0.3f);
    EXPECT_EQ(list.billboards[0].color, (Color{1.0f, 0.5f, 0.0f, 1.0f}));  // no material: untinted
    EXPECT_FALSE(list.billboards[0].additive);
    EXPECT_TRUE(list.billboards[0].round);

    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].color, Color::Yellow());
    EXPECT_TRUE(list.quads[0].round);

    // Only live renderers draw.
    post->SetActive(false);
    // Clearing the list first means the counts below come from the second pass alone. The line's
    // object stays active, so its two segments must still be there.
    sparks->SetActive(false);
    list.Clear();
    collector.Collect(world, list);
    EXPECT_TRUE(list.meshes.empty());
    EXPECT_TRUE(list.billboards.empty());
    EXPECT_EQ(list.lines.size(), 2u);
}

// A body's shapes follow its bones, wherever physics has moved them.
TEST(SceneCollector, SkinnedShapesFollowTheirBones) {
    World world;
    Mesh body;
    body.name = "Body";
    MeshPrimitive head;
    head.shape = PrimitiveShape::Sphere;
    head.size = glm::vec3(0.3f);
    // Matches the name of the bone object under rootBone. The primitive has no offset of its own,
    // so its draw should sit exactly at the bone.
    head.bone = "Head";
    body.primitives = {head};
    Material skin;
    skin.color = {0.9f, 0.7f, 0.6f, 1.0f};

    GameObject* root = world.CreateGameObject("Hips");
    GameObject* bone = world.CreateGameObject("Head", &root->transform());
    bone->transform().SetPosition({0.0f, 1.7f, 0.0f});
    SkinnedMeshRenderer* renderer = nullptr;
    {
        World::ConstructionScope scope(world);
        GameObject* figure = world.CreateGameObject("Figure");
        renderer = figure->AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = &body;
        renderer->rootBone = &root->transform();
        renderer->SetSharedMaterial(&skin);
    }
    // Moved only after the renderer is fully set up, so a bone position remembered from setup, at
    // height 1.7, would fail the check below.
    bone->transform().SetPosition({0.5f, 0.2f, 1.0f});  // knocked down

    DrawList list;
    SceneCollector().Collect(world, list);
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_EQ(list.meshes[0].shape, PrimitiveShape::Sphere);
    EXPECT_EQ(glm::vec3(list.meshes[0].matrix[3]), glm::vec3(0.5f, 0.2f, 1.0f));
    EXPECT_EQ(list.meshes[0].material.color, skin.color);
}

class WorldRendering : public test::OffscreenRenderTest {};

// The whole path: a World's renderers, seen through its main camera.
TEST_F(WorldRendering, DrawsTheWorldThroughTheMainCamera) {
    World world;
    // No GameView draws here, so the test itself gives Screen the size of the picture, which
    // GameView::Draw would otherwise do.
    world.Get<Screen>().SetSize(size().x, size().y);
    GameObject* eye = world.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->transform().SetPosition({0.0f, 1.0f, -5.0f});
    // Comes after SetPosition, since the direction depends on where the eye stands. The crate is
    // off the z axis, so it reaches the middle of the picture only if the camera's rotation is
    // used.
    eye->transform().LookAt({2.0f, 1.0f, 0.0f});

    Material red;
    red.shader = ShaderKind::Unlit;
    red.color = Color::Red();
    GameObject* box = world.CreateGameObject("Crate");
    box->transform().SetPosition({2.0f, 1.0f, 0.0f});
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->sharedMesh = &Mesh::UnitBox();
    renderer->SetSharedMaterial(&red);

    DrawList list;
    SceneCollector().Collect(world, list);
    // Relies on the active, tagged camera made above; without one there would be no main camera to
    // dereference.
    const CameraView camera = CameraView::FromCamera(*Camera::main(world));
    const Image frame = Draw(list, camera);
    // Looked at, the crate is in the middle of the picture.
    EXPECT_LE(ChannelDistance(frame.At(size().x / 2, size().y / 2), {255, 0, 0, 255}), 2);
    // Projects the crate's centre with the same camera, apart from the drawn pixels. PixelOf cuts
    // fractions off when it converts to whole pixels, hence the tolerance of one.
    const glm::ivec2 onScreen = PixelOf(camera, {2.0f, 1.0f, 0.0f});
    EXPECT_NEAR(onScreen.x, size().x / 2, 1);
    EXPECT_NEAR(onScreen.y, size().y / 2, 1);
}

}  // namespace
}  // namespace duel
