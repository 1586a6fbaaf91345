/*
 * Steps the front-end loop over the shipped game with scripted window events and checks what
 * reaches the game, its clock, the save file and the picture. The PlayLoop tests open the loop
 * through the fixture, install a script that gets a frame number and the events to fill, then call
 * RunFrame or Run and read the World, Input, prefs or overlay of the same session. Unless a test
 * asks for the real clock, a step is a fixed 1/60 s, so frame numbers and game times can be
 * asserted. The window-size test needs neither session nor GL.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "app/FrontEndAdOverlay.h"
#include "app/FrontEndSettings.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Image.h"
#include "platform/render/Window.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/ui/UiService.h"
#include "tests/app/PlayTestSession.h"

namespace duel {
namespace {

using Kind = PointerEvent::Kind;

// The whole text has to be two positive integers joined by an x of either case. Trailing text,
// inner spaces or a zero side give nullopt, not the part that could be read.
TEST(PlayWindowSize, ParsesWidthByHeightAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<glm::ivec2> size;
    };
    const Case cases[] = {
        {"540x960", glm::ivec2(540, 960)},
        {"1280X720", glm::ivec2(1280, 720)},
        {"1x1", glm::ivec2(1, 1)},
        {"540", std::nullopt},
        {"x960", std::nullopt},
        {"540x", std::nullopt},
        {"0x960", std::nullopt},
        {"-5x960", std::nullopt},
        {"540x960px", std::nullopt},
        {"540 x 960", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ParseWindowSize(c.text), c.size) << "'" << c.text << "'";
}

class PlayLoop : public test::PlayTestSession {};

// The touches reach Input frame by frame, and quitting (Escape) writes what the
// run saved, before the session is gone.
TEST_F(PlayLoop, ScriptedClicksReachInputAndQuitFlushesTheSaves) {
    // The macro returns from the test body when it skips or fails, so loop_ is set on every line
    // after it.
    DUEL_OPEN_LOOP_OR_SKIP();
    const glm::vec2 at{100.0f, 200.0f};
    loop_->SetScript([&](std::int64_t frame, WindowEvents& events) {
        if (frame == 3) events.pointer.push_back({Kind::Down, at});
        if (frame == 5) events.pointer.push_back({Kind::Up, at});
        if (frame == 10) events.escapePressed = true;
    });
    World& world = session_->world();
    Input& input = world.Get<Input>();
    std::vector<int> downs, ups, held;
    // Both the script and this counter start at 0. Escape arrives in frame 10, where RunFrame
    // returns false without stepping the World, so the body runs for frames 0 to 9 and frameCount
    // ends at 10.
    for (int frame = 0; loop_->RunFrame(); ++frame) {
        if (input.GetPointerDown()) downs.push_back(frame);
        if (input.GetPointerUp()) ups.push_back(frame);
        if (input.GetPointer()) held.push_back(frame);
        if (frame == 6) session_->prefs().SetInt("frontEndProbe", 42);
        ASSERT_LT(frame, 20) << "Escape did not quit";
    }
    EXPECT_EQ(downs, std::vector<int>{3});
    EXPECT_EQ(ups, std::vector<int>{5});
    // The release frame no longer counts as held: with Down in frame 3 and Up in frame 5,
    // GetPointer is true in 3 and 4 only.
    EXPECT_EQ(held, (std::vector<int>{3, 4}));
    EXPECT_EQ(input.pointerPosition(), at);
    EXPECT_TRUE(loop_->quit());
    EXPECT_EQ(world.time().frameCount(), 10);
    EXPECT_FALSE(loop_->RunFrame()) << "a quit loop runs no more frames";

    // A second store reads the folder while the session is still open, so the value has to come
    // from the disk and not from the session's memory or its closing.
    const PrefsStore onDisk(saves_.path());
    EXPECT_EQ(onDisk.GetInt("frontEndProbe"), 42)
        << "the value written during the run is not in the save file";
    // The first scene was loaded and drawn at the window's size.
    EXPECT_NE(world.scenes().GetSceneByName(world.scenes().buildList().front()), nullptr);
    // Every frame was timed (the first one only starts the timer's clock).
    EXPECT_EQ(loop_->timer().stats().frames, 9);
}

TEST_F(PlayLoop, LosingFocusPausesTheWorldAndDropsTouchesUntilFocusReturns) {
    DUEL_OPEN_LOOP_OR_SKIP();
    loop_->SetScript([](std::int64_t frame, WindowEvents& events) {
        if (frame == 1) events.pointer.push_back({Kind::Down, {50.0f, 50.0f}});
        if (frame == 3) {
            events.focusLost = true;
            // This Up arrives in the very frame that pauses the World, so it must be kept for the
            // game until frame 7; dropping it would leave the pointer held for good.
            events.pointer.push_back(
                {Kind::Up, {50.0f, 50.0f}});  // as the window lifts a held button
        }
        // No Up follows this touch. If it leaked through the pause, the pointer would end up held
        // and at (60, 60) instead of (50, 50).
        if (frame == 4) events.pointer.push_back({Kind::Down, {60.0f, 60.0f}});
        if (frame == 7) events.focusGained = true;
    });
    World& world = session_->world();
    // Taken after opening, so flushes made while the session and loop were set up are not counted.
    const std::size_t flushesBefore = session_->prefs().FlushCount();
    std::vector<std::int64_t> worldFrames;
    std::vector<bool> paused;
    std::vector<int> ups;
    Input& input = world.Get<Input>();
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(loop_->RunFrame());
        worldFrames.push_back(world.time().frameCount());
        paused.push_back(loop_->paused());
        if (input.GetPointerUp()) ups.push_back(i);
    }
    // Frames 0 to 2 step the World to 3. Frame 3 loses focus before its step, so the count stays
    // at 3 until frame 7, which regains focus and steps at once to 4. That makes five steps in
    // nine loop frames.
    EXPECT_EQ(worldFrames, (std::vector<std::int64_t>{1, 2, 3, 3, 3, 3, 3, 4, 5}));
    EXPECT_EQ(paused,
              (std::vector<bool>{false, false, false, true, true, true, true, false, false}));
    EXPECT_FALSE(input.GetPointer())
        << "a touch made while paused reached the game, or the lifted one did not";
    EXPECT_EQ(ups, std::vector<int>{7})
        << "the finger lifted by the pause is lifted at the first frame after it";
    EXPECT_EQ(input.pointerPosition(), glm::vec2(50.0f, 50.0f));
    // The game time after the pause is the frames' time only, not the pause's.
    EXPECT_NEAR(world.time().unscaledTimeAsDouble(), 5.0 / 60.0, 1e-4);
    EXPECT_EQ(session_->prefs().FlushCount(), flushesBefore + 1)
        << "pausing flushes the saves, once";
}

// Stepped by the real clock, a long frame is handed to the World as it was, and
// the World's cap keeps the game's step short.
TEST_F(PlayLoop, TheRealClockStepsTheWorldUnderItsOwnCap) {
    // A frame length of 0 makes the loop use measured time instead of the fixed step.
    DUEL_OPEN_LOOP_OR_SKIP(false, 0.0f);
    loop_->SetScript([](std::int64_t frame, WindowEvents&) {
        // The sleep is part of frame 3, the fourth one, which the single RunFrame after Run(3)
        // executes. That frame's own delta must include it, so the script has to run before the
        // clock is read.
        if (frame == 3) std::this_thread::sleep_for(std::chrono::milliseconds(450));
    });
    const Time& time = session_->world().time();
    ASSERT_EQ(loop_->Run(3), 3);
    const double before = time.unscaledTimeAsDouble();
    ASSERT_TRUE(loop_->RunFrame());
    EXPECT_GE(time.unscaledDeltaTime(), 0.45f);
    EXPECT_GE(time.unscaledTimeAsDouble() - before, 0.45);
    // The cap is applied before the time scale, and only to the scaled delta; the unscaled one
    // keeps the full 0.45 s or more.
    EXPECT_FLOAT_EQ(time.deltaTime(), time.maximumDeltaTime() * time.timeScale());
}

// The ad covers the screen: touches do not reach the game, and a tap on the close
// button ends it early (its completion runs once).
TEST_F(PlayLoop, AdOverlayTakesTheTouchesAndItsCloseButtonEndsTheAd) {
    DUEL_OPEN_LOOP_OR_SKIP();
    loop_->keepLastFrame = true;
    ASSERT_TRUE(loop_->RunFrame());
    TesselKitSimulation& sdk = session_->sdk();
    int completions = 0;
    sdk.ShowInterstitial([&] { ++completions; }, /*ignoreConditions=*/true, "test");
    ASSERT_TRUE(sdk.playingAd());
    // playingAd is true as soon as the ad is asked for, but the overlay is checked only after the
    // loop has run a frame with the ad playing.
    ASSERT_TRUE(loop_->RunFrame());
    app::FrontEndAdOverlay& overlay = loop_->adOverlay();
    ASSERT_TRUE(overlay.shown());
    EXPECT_NE(overlay.label().find("Advertisement"), std::string::npos) << overlay.label();
    // Drawn over the game: the middle of the screen (sky or ground otherwise) is the dark cover.
    const Image covered = loop_->LastFrame();
    ASSERT_FALSE(covered.empty());
    const Rgba8 middle = covered.At(covered.width() / 2, covered.height() * 3 / 4);
    EXPECT_LT(std::max({middle.r, middle.g, middle.b}), 60)
        << int(middle.r) << "," << int(middle.g) << "," << int(middle.b);

    // The position is looked up among the elements on screen, and stays empty if the button is not
    // there. Its centre is later used unchanged as a touch position, so both share one coordinate
    // space.
    std::optional<glm::vec2> close;
    for (const UiElement& e : session_->world().Get<UiService>().VisibleElements()) {
        if (e.button == overlay.closeButton()) close = e.screenRect.center();
    }
    ASSERT_TRUE(close) << "the close button is not on screen";
    EXPECT_GT(close->y, static_cast<float>(kSize.y) * 0.5f)
        << "the close button is in the top half";

    // The script holds this by reference, so the test moves the tap by assigning it. While it is
    // set, every frame gets a complete tap, Down and Up together; while empty, none.
    std::optional<glm::vec2> pressAt;
    loop_->SetScript([&](std::int64_t, WindowEvents& events) {
        if (pressAt) events.pointer.push_back({Kind::Down, *pressAt});
        if (pressAt) events.pointer.push_back({Kind::Up, *pressAt});
    });
    pressAt = glm::vec2(20.0f, 20.0f);  // anywhere on the cover
    ASSERT_TRUE(loop_->RunFrame());
    EXPECT_FALSE(session_->world().Get<Input>().GetPointerDown())
        << "a touch on the ad reached the game";
    EXPECT_TRUE(sdk.playingAd()) << "a tap beside the close button closed the ad";

    pressAt = close;
    ASSERT_TRUE(loop_->RunFrame());
    // Cleared before the frames that follow, or each of them would tap the same spot again, with
    // the overlay possibly gone.
    pressAt.reset();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop_->RunFrame());
    EXPECT_FALSE(sdk.playingAd());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(overlay.shown());
    // The test runs seven frames in all, at most 7/60 s or about 0.12 s of game time.
    EXPECT_LT(session_->world().time().unscaledTime(), 1.0f) << "the ad was not closed early";
}

TEST_F(PlayLoop, F12SavesTheFrameAsAPngInTheSaveFolder) {
    DUEL_OPEN_LOOP_OR_SKIP();
    loop_->keepLastFrame = true;
    // The flag is assigned in every frame and true only in frame 4, so six frames must give
    // exactly one file.
    loop_->SetScript(
        [](std::int64_t frame, WindowEvents& events) { events.screenshotPressed = frame == 4; });
    EXPECT_EQ(loop_->Run(6), 6);
    ASSERT_EQ(loop_->screenshots().size(), 1u);
    const auto& path = loop_->screenshots().front();
    EXPECT_EQ(path.parent_path(), saves_.path());
    std::string error;
    const auto shot = Image::LoadPng(path, &error);
    ASSERT_TRUE(shot) << error;
    // Compared with the drawable size in pixels, which can differ from the window size on dense
    // displays.
    const glm::ivec2 drawable = loop_->window().drawableSize();
    EXPECT_EQ(shot->width(), drawable.x);
    EXPECT_EQ(shot->height(), drawable.y);
}

// Both ways a frame is saved (from the window, from a render target) must tell of a
// picture that did not reach the disk; the save folder turned into a file takes none.
TEST_F(PlayLoop, AnF12ScreenshotThatCannotBeWrittenIsKeptAsAFailure) {
    for (const bool drawToTarget : {false, true}) {
        SCOPED_TRACE(drawToTarget ? "render target" : "window");
        // The fixture has already been set up once, so each round closes that loop and session and
        // opens new ones. saves_ survives this, and both rounds use the same path.
        TearDown();
        SetUp();
        DUEL_OPEN_LOOP_OR_SKIP(drawToTarget);
        // Swapped only after the game is open, since opening takes this path as its save folder.
        // The folder must go first because a file cannot be created where a directory stands; the
        // temporary stream closes at the end of its statement, before any frame runs.
        std::filesystem::remove_all(saves_.path());
        std::ofstream(saves_.path()) << "not a folder";
        loop_->SetScript([](std::int64_t frame, WindowEvents& events) {
            events.screenshotPressed = frame == 1;
        });
        LogCapture quiet;
        // A failed write does not end the loop: all three frames still run.
        EXPECT_EQ(loop_->Run(3), 3);
        EXPECT_TRUE(loop_->screenshots().empty());
        ASSERT_EQ(loop_->writeFailures().size(), 1u);
        const std::string& failure = loop_->writeFailures().front();
        EXPECT_NE(failure.find(saves_.path().string() + "/screenshot-"), std::string::npos)
            << failure;
        EXPECT_NE(failure.find("Not a directory"), std::string::npos) << failure;
        // Puts a folder back at the path for the next round's SetUp.
        std::filesystem::remove(saves_.path());
        std::filesystem::create_directory(saves_.path());
    }
}

}  // namespace
}  // namespace duel
