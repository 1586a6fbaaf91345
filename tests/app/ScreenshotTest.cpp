/*
 * Runs the screenshot command on an open session and checks its exit code, its printed text and
 * the PNG it writes. Shoot fills in the options and records the level the scene saw while loading;
 * the picture is then loaded back and measured for opaque, non-black and varied pixels. The
 * remaining tests give bad paths, sizes or frame counts, which must end with code 1 and an
 * explanation on stderr. The command gets the session directly, so the fixture's own loop is never
 * opened here.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ScreenshotCommand.h"
#include "platform/render/Image.h"
#include "tests/app/PlayTestSession.h"

namespace duel {
namespace {

class Screenshot : public test::PlayTestSession {
  protected:
    int Shoot(const std::filesystem::path& out, int frames = 20, const char* size = "180x320") {
        app::ScreenshotOptions options;
        options.out = out;
        options.frames = frames;
        options.size = size;
        options.video = WindowSettings::Video::Offscreen;
        options.level = 2;
        // Null when the data has no such variable; levelSeen_ then keeps its 0, which cannot be
        // mistaken for the 2 asked for.
        auto* level = session_->assets().vars().Find<std::int32_t>("CurrentLevel");
        // What the level var holds while the scene loads.
        Connection seen =
            session_->world().scenes().sceneLoaded.Connect([&](Scene&, LoadSceneMode) {
                if (level) levelSeen_ = level->Value();
            });
        return app::RunScreenshot(*session_, options);
    }
    std::int32_t levelSeen_ = 0;
};

// The share of pixels whose colour is further than `tolerance` from the picture's
// most common colour (quantised to 16 levels a channel).
double ShareUnlikeMostCommon(const Image& image, int tolerance) {
    std::vector<int> counts(16 * 16 * 16, 0);
    // Packs three 4-bit levels into one index below 4096: (200, 100, 40) gives 12, 6 and 2, so 12
    // * 256 + 6 * 16 + 2 = 3170.
    auto bucket = [](Rgba8 c) { return (c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16; };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[static_cast<std::size_t>(bucket(image.At(x, y)))];
    const int common =
        static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    // Unpacks the index to the middle of its bucket: 3170 gives 12, 6 and 2 again, so (200, 104,
    // 40). A pixel from that bucket is at most 8 away in each channel.
    const Rgba8 mode{static_cast<std::uint8_t>((common / 256) * 16 + 8),
                     static_cast<std::uint8_t>((common / 16 % 16) * 16 + 8),
                     static_cast<std::uint8_t>((common % 16) * 16 + 8), 255};
    int unlike = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            unlike += ChannelDistance(image.At(x, y), mode) > tolerance;
    // The image must have pixels, as the division is by their number; the caller has asserted
    // 180x320 before.
    return static_cast<double>(unlike) / (image.width() * image.height());
}

TEST_F(Screenshot, OfTheFirstSceneIsNeitherBlankNorUniform) {
    const auto out = saves_ / "first-scene.png";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = Shoot(out);
    const std::string said = testing::internal::GetCapturedStdout();
    const std::string problems = testing::internal::GetCapturedStderr();
    // Skips only when the command failed and its message mentions OpenGL; any other failure is
    // reported by the assertion below.
    if (code != 0 && problems.find("OpenGL") != std::string::npos) GTEST_SKIP() << problems;
    ASSERT_EQ(code, 0) << problems;
    EXPECT_NE(said.find("first-scene.png (180x320)"), std::string::npos) << said;
    // The level goes through the game's level var when the data has one; otherwise it
    // is noted. (The program keeps the player's saves out of it by handing the command a
    // copy of them: duel.screenshot_keeps_the_saves.)
    if (session_->assets().vars().Find<std::int32_t>("CurrentLevel")) {
        EXPECT_NE(said.find("; level 2\n"), std::string::npos) << said;
        EXPECT_EQ(levelSeen_, 2) << "the scene did not see the level asked for";
    } else {
        EXPECT_NE(said.find("level 2 noted only"), std::string::npos) << said;
    }

    std::string error;
    const auto shot = Image::LoadPng(out, &error);
    ASSERT_TRUE(shot) << error;
    ASSERT_EQ(shot->width(), 180);
    ASSERT_EQ(shot->height(), 320);
    int opaque = 0;
    for (int y = 0; y < shot->height(); ++y)
        for (int x = 0; x < shot->width(); ++x)
            opaque += shot->At(x, y).a == 255 && shot->At(x, y) != Rgba8{0, 0, 0, 255};
    // Of the 57600 pixels, more than 51840 must be fully opaque and not pure black.
    EXPECT_GT(opaque, shot->width() * shot->height() * 9 / 10)
        << "mostly black or transparent: nothing was drawn";
    // A flat opaque colour would pass the count above, so over a fifth of the pixels must also
    // stand out from the most common colour.
    EXPECT_GT(ShareUnlikeMostCommon(*shot, 24), 0.2) << "the picture is (nearly) one colour";
}

TEST_F(Screenshot, ABadOutFolderFailsBeforeAnythingRunsAndSaysWhy) {
    struct Case {
        std::filesystem::path out;
        std::string says;
    };
    const Case cases[] = {
        {saves_ / "missing" / "shot.png",
         "the folder '" + (saves_ / "missing").string() + "' does not exist"},
        {saves_.path(), "it is a folder"},
        {"", "--out names no file"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Shoot(c.out), 1) << c.out;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
    // All cases share one session, so a single check after the loop covers each of them.
    EXPECT_EQ(session_->world().time().frameCount(), 0)
        << "the game ran before the bad file was noticed";
}

TEST_F(Screenshot, RefusesBadSizesAndFrameCounts) {
    app::ScreenshotOptions options;
    options.out = saves_ / "x.png";
    options.video = WindowSettings::Video::Offscreen;
    // Each pair has one bad value beside a good one, so the refusal can only come from the bad
    // one.
    for (auto [size, frames] : {std::pair{"big", 10}, std::pair{"180x320", 0}}) {
        options.size = size;
        options.frames = frames;
        testing::internal::CaptureStderr();
        EXPECT_EQ(app::RunScreenshot(*session_, options), 1);
        EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    }
    // The path itself is usable, so a missing file shows that the refusal came before any writing.
    EXPECT_FALSE(std::filesystem::exists(options.out));
}

}  // namespace
}  // namespace duel
