#include <gtest/gtest.h>

#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/SceneRenderer.h"
#include "tests/platform/render/OffscreenContext.h"

namespace duel {
namespace {

using test::OffscreenRenderTest;

// Channels may differ this much between GL implementations without a fault.
constexpr int kTolerance = 12;

class SceneRendering : public OffscreenRenderTest {};

TEST_F(SceneRendering, PrimitivesStandOutFromSkyAndGround) {
    const CameraView camera = Look({0.0f, 1.6f, -6.0f}, {0.0f, 1.0f, 0.0f});
    struct Placed {
        const char* name;
        glm::vec3 at;
    };
    const Placed placed[] = {{"box", {-1.6f, 0.5f, 0.0f}},
                             {"sphere", {0.0f, 0.6f, 0.0f}},
                             {"capsule", {1.6f, 1.0f, 0.0f}},
                             {"cylinder", {0.0f, 2.2f, 1.0f}}};
    DrawList list;
    const DrawMaterial red =
        DrawMaterial::Toon({0.9f, 0.15f, 0.1f, 1.0f}, {0.4f, 0.05f, 0.05f, 1.0f});
    list.AddBox(placed[0].at, glm::vec3(1.0f), red);
    list.AddSphere(placed[1].at, 1.2f,
                   DrawMaterial::Toon({0.1f, 0.2f, 0.9f, 1.0f}, {0.05f, 0.05f, 0.3f, 1.0f}));
    list.AddCapsuleBetween(placed[2].at - glm::vec3(0.0f, 0.6f, 0.0f),
                           placed[2].at + glm::vec3(0.0f, 0.6f, 0.0f), 0.35f,
                           DrawMaterial::Unlit({0.95f, 0.85f, 0.1f, 1.0f}));
    list.AddMesh(PrimitiveShape::Cylinder, glm::translate(glm::mat4(1.0f), placed[3].at),
                 {0.8f, 0.5f, 0.8f}, DrawMaterial::Unlit({0.1f, 0.1f, 0.1f, 1.0f}));

    const Image background = Draw(DrawList{}, camera);
    const Image frame = Draw(list, camera);
    ASSERT_EQ(frame.width(), size().x);
    ASSERT_EQ(frame.height(), size().y);

    // Not blank, not one colour: the sky's gradient and the ground alone make several.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < frame.height(); y += 4) {
        for (int x = 0; x < frame.width(); x += 4) {
            const Rgba8 p = frame.At(x, y);
            colours.insert(static_cast<std::uint32_t>(p.r) << 16 |
                           static_cast<std::uint32_t>(p.g) << 8 | p.b);
        }
    }
    EXPECT_GT(colours.size(), 20u);
    // Sky above, ground below, and they differ.
    EXPECT_GT(
        ChannelDistance(background.At(size().x / 2, 2), background.At(size().x / 2, size().y - 3)),
        kTolerance);

    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        const glm::ivec2 px = PixelOf(camera, p.at);
        ASSERT_TRUE(px.x >= 0 && px.x < size().x && px.y >= 0 && px.y < size().y);
        EXPECT_GT(ChannelDistance(frame.At(px.x, px.y), background.At(px.x, px.y)), 3 * kTolerance);
    }
    EXPECT_EQ(renderer_->stats().meshes, 4);
    EXPECT_EQ(renderer_->stats().drawCalls, 4 + 2);  // a batch per shape, ground, sky
}

TEST_F(SceneRendering, UnlitColourIsDrawnAsGiven) {
    const CameraView camera = Look({0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 0.0f});
    DrawList list;
    list.AddBox({0.0f, 0.0f, 0.0f}, glm::vec3(1.5f), DrawMaterial::Unlit({0.2f, 0.6f, 0.4f, 1.0f}));
    const Image frame = Draw(list, camera);
    const Rgba8 centre = frame.At(size().x / 2, size().y / 2);
    EXPECT_LE(ChannelDistance(centre, {51, 153, 102, 255}), 2);
}

// The toon ramp: with the light from the front-left, the left of a sphere shows
// the main colour and its right the shade colour; a hard ramp gives exactly those
// two, a full gradient keeps the left lighter than the right.
TEST_F(SceneRendering, ToonRampLightsTheSideFacingTheLight) {
    const Color lit{0.9f, 0.8f, 0.2f, 1.0f};
    const Color shade{0.2f, 0.1f, 0.4f, 1.0f};
    const CameraView camera = Look({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 0.0f});
    SceneEnvironment environment;
    environment.drawGround = false;
    environment.lightDirection = {1.0f, 0.0f,
                                  0.3f};  // travelling right and a little away: from the front-left

    struct Case {
        float rampSmooth;
        bool exact;
    };
    for (const Case c : {Case{0.0f, true}, Case{0.1f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "rampSmooth " << c.rampSmooth);
        DrawList list;
        list.AddSphere({0.0f, 0.0f, 0.0f}, 1.6f, DrawMaterial::Toon(lit, shade, c.rampSmooth));
        const Image frame = Draw(list, camera, environment);
        // Points of the sphere 55 degrees either side of the view axis, and the
        // point facing the camera (lit a little: the light comes partly from the front).
        const glm::ivec2 left = PixelOf(camera, {-0.655f, 0.0f, -0.459f});
        const glm::ivec2 right = PixelOf(camera, {0.655f, 0.0f, -0.459f});
        const glm::ivec2 front = PixelOf(camera, {0.0f, 0.0f, -0.8f});
        const Rgba8 l = frame.At(left.x, left.y);
        const Rgba8 r = frame.At(right.x, right.y);
        const Rgba8 f = frame.At(front.x, front.y);
        auto brightness = [](Rgba8 p) { return p.r + p.g + p.b; };
        EXPECT_GT(brightness(l), brightness(r) + 60);
        EXPECT_GT(brightness(f), brightness(r) + 60);
        if (c.exact) {
            EXPECT_LE(ChannelDistance(l, {230, 204, 51, 255}), 3);
            EXPECT_LE(ChannelDistance(r, {51, 26, 102, 255}), 3);
            EXPECT_LE(ChannelDistance(f, {230, 204, 51, 255}), 3);
        }
    }
}

// A mirroring matrix turns the triangles' winding round; the renderer must still
// draw the outside of the shape, lit from the same side.
TEST_F(SceneRendering, MirroredPrimitivesKeepTheirOutside) {
    const CameraView camera = Look({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 0.0f});
    SceneEnvironment environment;
    environment.drawGround = false;
    environment.lightDirection = {0.0f, 0.0f, 1.0f};  // from behind the camera
    const DrawMaterial toon = DrawMaterial::Toon(Color::White(), Color::Black(), 0.0f);
    DrawList plain;
    plain.AddSphere({0.0f, 0.0f, 0.0f}, 1.5f, toon);
    DrawList mirrored;
    mirrored.AddMesh(PrimitiveShape::Sphere, glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f}),
                     glm::vec3(1.5f), toon);
    const Image a = Draw(plain, camera, environment);
    const Image b = Draw(mirrored, camera, environment);
    const glm::ivec2 centre = PixelOf(camera, {0.0f, 0.0f, -0.75f});
    EXPECT_GE(int{a.At(centre.x, centre.y).r}, 250);
    EXPECT_GE(int{b.At(centre.x, centre.y).r}, 250);
}

TEST_F(SceneRendering, BlendedItemsShowWhatIsBehindThem) {
    const CameraView camera = Look({0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 0.0f});
    SceneEnvironment environment;
    environment.drawGround = false;
    DrawList list;
    list.AddBox({0.0f, 0.0f, 1.0f}, {4.0f, 4.0f, 0.2f},
                DrawMaterial::Unlit({1.0f, 0.0f, 0.0f, 1.0f}));
    // Half-transparent blue in front of the red wall: a purple.
    QuadDraw quad;
    quad.matrix = glm::translate(glm::mat4(1.0f), {-0.6f, 0.0f, 0.0f});
    quad.size = {0.8f, 0.8f};
    quad.color = {0.0f, 0.0f, 1.0f, 0.5f};
    list.AddQuad(quad);
    // A particle adding green light: yellow.
    BillboardDraw spark;
    spark.position = {0.6f, 0.0f, 0.0f};
    spark.size = 0.8f;
    spark.color = {0.0f, 1.0f, 0.0f, 1.0f};
    spark.additive = true;
    list.AddBillboard(spark);
    // A white line across the lower half.
    LineDraw line;
    line.from = {-1.5f, -0.8f, 0.0f};
    line.to = {1.5f, -0.8f, 0.0f};
    line.fromWidth = line.toWidth = 0.2f;
    list.AddLine(line);

    const Image frame = Draw(list, camera, environment);
    const glm::ivec2 q = PixelOf(camera, {-0.6f, 0.0f, 0.0f});
    const glm::ivec2 s = PixelOf(camera, {0.6f, 0.0f, 0.0f});
    const glm::ivec2 l = PixelOf(camera, {0.0f, -0.8f, 0.0f});
    EXPECT_LE(ChannelDistance(frame.At(q.x, q.y), {128, 0, 128, 255}), kTolerance);
    EXPECT_LE(ChannelDistance(frame.At(s.x, s.y), {255, 255, 0, 255}), kTolerance);
    EXPECT_LE(ChannelDistance(frame.At(l.x, l.y), {255, 255, 255, 255}), kTolerance);
    EXPECT_EQ(renderer_->stats().effectQuads, 3);
}

}  // namespace
}  // namespace duel
