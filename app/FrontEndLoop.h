#pragma once
// FrontEndLoop: the desktop front end's frame loop over one GameSession: its
// window (or offscreen surface), the game's view, the mouse as the touch, the
// simulated ad overlay and the sounds.
//
// One frame (RunFrame), in this order:
//   1. poll the window's events (plus what the frame script adds: scripted
//      touches, keys, focus changes)
//   2. close request or Escape: quit (the saves are flushed, the frame ends)
//   3. focus lost: pause (saves flushed, the World is not stepped, touches are
//      dropped, but a finger lifted by the pause reaches the game on its next
//      frame, tapping nothing); focus gained: resume, the clock restarting so the
//      pause is not one long frame
//   4. the ad overlay follows the SDK; touches go to the UI's buttons through the
//      UiTapRouter, and to Input (not while an ad covers the screen)
//   5. Input::BeginFrame, then World::Step with the frame's time (the real clock,
//      or the fixed length of the settings; the World caps long frames)
//   6. the game's pending sounds are played (or everything stops while muted)
//   7. GameView::Draw (into the window, or the render target), F3 toggles the
//      frame-time overlay, F12 saves the frame as a PNG in the save directory (a
//      PNG or a save that cannot be written is logged and kept in writeFailures())
//   8. swap (vsync waits here)
//
// Lifetime: the loop must not outlive its session; it owns the window and
// every GL object, and destroys them in the right order.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/FrontEndSettings.h"
#include "platform/render/FrameTimer.h"
#include "platform/render/Image.h"
#include "platform/render/WindowEvents.h"

namespace duel {
class GameSession;
class GameView;
class Window;
}  // namespace duel

namespace duel::app {

class FrontEndAdOverlay;

class FrontEndLoop {
  public:
    // Adds to the events polled for frame `frame` (counted from 0 by this loop).
    using FrameScript = std::function<void(std::int64_t frame, WindowEvents& events)>;

    // Null, with the reason in `error`, when the window, the GL context or the
    // render target cannot be made.
    static std::unique_ptr<FrontEndLoop> Create(GameSession& session,
                                                const FrontEndSettings& settings,
                                                std::string* error = nullptr);
    ~FrontEndLoop();
    FrontEndLoop(const FrontEndLoop&) = delete;
    FrontEndLoop& operator=(const FrontEndLoop&) = delete;

    // Asks for the first scene of the build list (single mode; it is there from
    // the next frame on). False, with the reason, when the build list is empty.
    bool LoadFirstScene(std::string* error = nullptr);
    void SetScript(FrameScript script) { script_ = std::move(script); }

    // Runs one frame; false once the loop has quit (then it does nothing more).
    bool RunFrame();
    // Frames until the player quits, `maxFrames` of them (negative: no limit), or
    // until SIGINT or SIGTERM comes (StopSignals.h; the frame under way is
    // finished). Returns how many ran.
    int Run(int maxFrames = -1);
    // Quits as the close button does: the saves are flushed.
    void Quit();

    bool quit() const { return quit_; }
    bool paused() const { return paused_; }
    std::int64_t frame() const { return frame_; }
    const FrameTimer& timer() const { return timer_; }
    Window& window() { return *window_; }
    GameView& view() { return *view_; }
    FrontEndAdOverlay& adOverlay() { return *overlay_; }
    // The last frame drawn (from the render target when drawing to one; from the
    // window otherwise, which only holds it until the swap, so this reads it from
    // a copy kept when `keepLastFrame` is set).
    Image LastFrame() const;
    bool keepLastFrame = false;
    // The PNGs F12 wrote, oldest first.
    const std::vector<std::filesystem::path>& screenshots() const { return screenshots_; }
    // Every F12 screenshot and save flush that failed, each naming the file and why.
    const std::vector<std::string>& writeFailures() const { return writeFailures_; }

  private:
    struct Parts;
    FrontEndLoop(GameSession& session, const FrontEndSettings& settings);
    float FrameSeconds();
    void SaveScreenshot();
    void FlushSaves(const char* why);

    GameSession& session_;
    FrontEndSettings settings_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<GameView> view_;
    std::unique_ptr<FrontEndAdOverlay> overlay_;
    FrameTimer timer_;
    FrameScript script_;
    std::int64_t frame_ = 0;
    bool quit_ = false;
    bool paused_ = false;
    bool clockRunning_ = false;
    FrameTimer::Clock::time_point lastFrame_{};
    Image kept_;
    std::vector<std::filesystem::path> screenshots_;
    std::vector<std::string> writeFailures_;
};

}  // namespace duel::app
