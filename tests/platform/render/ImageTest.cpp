/*
 * Checks Image as a pixel store and as a PNG reader and writer, then the window's own PNG output.
 * The Image tests write into a temporary directory and need no GL context, while WindowCapture
 * renders a real frame through the offscreen fixture. Row 0 is the top row throughout, which the
 * flip and capture tests depend on.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/DrawList.h"
#include "tests/platform/render/OffscreenContext.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

TEST(Image, PngRoundTripKeepsEveryPixel) {
    test::TempDir dir;
    // Unequal sides and differently marked opposite corners make swapped axes or a flipped picture
    // show up in the byte comparison. The alpha of 128 shows that transparency survives too.
    Image image(7, 5, {10, 20, 30, 255});
    image.Set(0, 0, {255, 0, 0, 255});  // top-left
    image.Set(6, 4, {0, 0, 255, 128});  // bottom-right, half transparent
    std::string error;
    ASSERT_TRUE(image.SavePng(dir / "small.png", &error)) << error;
    const std::optional<Image> back = Image::LoadPng(dir / "small.png", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width(), 7);
    EXPECT_EQ(back->height(), 5);
    EXPECT_EQ(back->bytes(), image.bytes());
}

TEST(Image, FlipRowsMirrorsTopAndBottom) {
    Image image(2, 3);
    image.Set(1, 0, {1, 2, 3, 4});
    image.Set(0, 1, {5, 6, 7, 8});
    image.FlipRows();
    // Row y moves to row 2 - y: the pixel at (1, 0) lands on (1, 2), while the middle row stays.
    // (1, 0) receives the old (1, 2), which was never set.
    EXPECT_EQ(image.At(1, 2), (Rgba8{1, 2, 3, 4}));
    EXPECT_EQ(image.At(0, 1), (Rgba8{5, 6, 7, 8}));
    EXPECT_EQ(image.At(1, 0), (Rgba8{}));
}

TEST(Image, FailuresNameTheFile) {
    test::TempDir dir;
    std::string error;
    // The image is valid here, so the failure comes from the directory that doesn't exist. The
    // next save has a usable directory but an image without pixels.
    EXPECT_FALSE(Image(4, 4).SavePng(dir / "missing" / "shot.png", &error));
    EXPECT_NE(error.find("missing/shot.png"), std::string::npos) << error;
    EXPECT_FALSE(Image().SavePng(dir / "empty.png", &error));
    EXPECT_NE(error.find("empty.png"), std::string::npos) << error;

    EXPECT_FALSE(Image::LoadPng(dir / "none.png", &error));
    EXPECT_NE(error.find("none.png"), std::string::npos) << error;
    std::ofstream(dir / "junk.png") << "not a picture";
    EXPECT_FALSE(Image::LoadPng(dir / "junk.png", &error));
    EXPECT_NE(error.find("junk.png"), std::string::npos) << error;
}

class WindowCapture : public test::OffscreenRenderTest {};

// A rendered frame saved by the window reads back as the same picture, the right
// way up: the sky at the top, the ground at the bottom.
TEST_F(WindowCapture, SavePngWritesTheFrameAsDrawn) {
    test::TempDir dir;
    DrawList list;
    list.AddBox({0.0f, 0.5f, 0.0f}, glm::vec3(1.0f), DrawMaterial::Unlit(Color::Red()));
    SceneEnvironment environment;
    // Equal colours at both ends of the sky, and for both ground colours, leave no gradient or
    // pattern, so single pixels can be compared with pure blue and green.
    environment.skyTop = environment.skyHorizon = {0.0f, 0.0f, 1.0f, 1.0f};
    environment.groundColor = environment.groundAltColor = {0.0f, 1.0f, 0.0f, 1.0f};
    environment.fogStart = environment.fogEnd = 1000.0f;
    renderer_->Render(list, Look({0.0f, 1.5f, -4.0f}, {0.0f, 0.5f, 0.0f}), environment, size());
    const Image drawn = window_->ReadPixels();
    std::string error;
    ASSERT_TRUE(window_->SavePng(dir / "frame.png", &error)) << error;
    const std::optional<Image> saved = Image::LoadPng(dir / "frame.png", &error);
    ASSERT_TRUE(saved) << error;
    ASSERT_EQ(saved->width(), size().x);
    ASSERT_EQ(saved->height(), size().y);
    // Matching bytes alone would also pass if both pictures were upside down, so the three points
    // below check the direction against the scene.
    EXPECT_EQ(saved->bytes(), drawn.bytes());
    EXPECT_LE(ChannelDistance(saved->At(size().x / 2, 1), {0, 0, 255, 255}), 2);
    EXPECT_LE(ChannelDistance(saved->At(size().x / 2, size().y - 2), {0, 255, 0, 255}), 2);
    EXPECT_LE(ChannelDistance(saved->At(size().x / 2, size().y / 2), {255, 0, 0, 255}), 2);
}

}  // namespace
}  // namespace duel
