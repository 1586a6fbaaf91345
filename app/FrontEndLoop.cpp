/*
 * Runs the game in a window: it polls events, steps the World, plays its sounds and draws the
 * result. Create opens the window first because the render target and the view need its GL
 * context, then connects sprites, input and the ad overlay to the session. RunFrame does one
 * frame, and Run repeats it until a limit, a stop signal or a quit. Losing focus pauses the game,
 * which stops the World but not the drawing. Saves are flushed on pause and on quit, and failures
 * are collected for the caller.
 */
#include "app/FrontEndLoop.h"

#include <chrono>
#include <ctime>
#include <map>
#include <span>
#include <thread>

#include <fmt/format.h>

#include "app/FrontEndAdOverlay.h"
#include "app/FrontEndAudio.h"
#include "app/StopSignals.h"
#include "game/session/GameSession.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/Input.h"
#include "platform/render/GameView.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/UiTapRouter.h"
#include "platform/render/Window.h"
#include "platform/render/WindowInputSource.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/ui/UiService.h"

namespace duel::app {

struct FrontEndLoop::Parts {
    std::shared_ptr<WindowInputSource> input = std::make_shared<WindowInputSource>();
    UiTapRouter router;
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<FrontEndAudio> audio;
    // The transparent comparator lets the view look sprites up by string_view without building a
    // string each time.
    std::map<std::string, const Sprite*, std::less<>> sprites;
};

namespace {

// A frame while nothing is measured yet (the first, and the first after a pause).
constexpr float kFirstFrameSeconds = 1.0f / 60.0f;
// While paused nothing moves: the loop only keeps the window alive, slowly.
constexpr auto kPausedWait = std::chrono::milliseconds(30);

}  // namespace

FrontEndLoop::FrontEndLoop(GameSession& session, const FrontEndSettings& settings)
    : session_(session), settings_(settings) {}

FrontEndLoop::~FrontEndLoop() {
    // The World may outlive the loop: it must not keep feeding from our window.
    session_.world().Get<Input>().SetSource(nullptr);
    // The order matters: the view's sprite lookup refers to the map in parts_, and the target's GL
    // objects need the window's context, so the window goes last. parts_ is tested because Create
    // can fail before it exists.
    overlay_.reset();
    view_.reset();  // GL objects before the context
    if (parts_) parts_->target.reset();
    parts_.reset();
    window_.reset();
}

std::unique_ptr<FrontEndLoop> FrontEndLoop::Create(GameSession& session,
                                                   const FrontEndSettings& settings,
                                                   std::string* error) {
    std::unique_ptr<FrontEndLoop> loop(new FrontEndLoop(session, settings));
    WindowSettings window;
    window.width = settings.size.x;
    window.height = settings.size.y;
    window.vsync = settings.vsync;
    window.hidden = settings.hidden;
    window.video = settings.video;
    loop->window_ = Window::Open(window, error);
    // Each early return destroys the half-built loop through its destructor, and the caller finds
    // the reason in error.
    if (!loop->window_) return nullptr;
    loop->parts_ = std::make_unique<Parts>();
    Parts& parts = *loop->parts_;
    if (settings.drawToTarget) {
        parts.target = RenderTarget::Create(settings.size, error);
        if (!parts.target) return nullptr;
    }
    loop->view_ = GameView::Create(*loop->window_, {}, error);
    if (!loop->view_) return nullptr;

    // Images name their sprites by asset id or by the sprite's own name.
    AssetDatabase& assets = session.assets();
    for (const std::string& id : assets.AssetIds()) {
        if (const Sprite* sprite = assets.Get<Sprite>(id)) {
            // emplace keeps the entry already there, so when two sprites share a name the first
            // one registered is used.
            parts.sprites.emplace(id, sprite);
            if (!sprite->name.empty()) parts.sprites.emplace(sprite->name, sprite);
        }
    }
    loop->view_->SetSpriteLookup(
        [&sprites = parts.sprites](std::string_view name) -> const Sprite* {
            const auto it = sprites.find(name);
            return it == sprites.end() ? nullptr : it->second;
        });

    if (settings.sound) parts.audio = std::make_unique<FrontEndAudio>();
    session.world().Get<Input>().SetSource(parts.input);
    loop->overlay_ = std::make_unique<FrontEndAdOverlay>(session.world(), session.sdk());
    log::Info("front end: {} driver, {}", loop->window_->videoDriver(),
              loop->window_->glRenderer());
    return loop;
}

bool FrontEndLoop::LoadFirstScene(std::string* error) {
    SceneManager& scenes = session_.world().scenes();
    // Scene 0 is loaded by its place in the build list, so an empty list has to be refused first.
    if (scenes.buildList().empty()) {
        if (error) *error = "the game's build list (project.json \"scenes\") names no scene";
        return false;
    }
    scenes.LoadSceneAsync(0, LoadSceneMode::Single);
    log::Info("front end: loading scene '{}'", scenes.buildList().front());
    return true;
}

// A fixed step ignores the clock, so such runs do not depend on the machine's speed. Otherwise the
// time since the previous call is used, or 1/60 s when there is none to measure from.
float FrontEndLoop::FrameSeconds() {
    if (settings_.fixedFrameSeconds > 0.0f) return settings_.fixedFrameSeconds;
    const auto now = FrameTimer::Clock::now();
    const float seconds =
        clockRunning_ ? std::chrono::duration<float>(now - lastFrame_).count() : kFirstFrameSeconds;
    lastFrame_ = now;
    clockRunning_ = true;
    return seconds;
}

void FrontEndLoop::FlushSaves(const char* why) {
    PrefsStore& prefs = session_.prefs();
    if (!prefs.Flush()) {
        log::Error("front end: the saves were not written on {}: {}", why, prefs.LastError());
        writeFailures_.push_back(prefs.LastError());
    }
}

// Repeated calls do nothing, so the saves are flushed for one quit only.
void FrontEndLoop::Quit() {
    if (quit_) return;
    quit_ = true;
    FlushSaves("quit");
}

bool FrontEndLoop::RunFrame() {
    if (quit_) return false;
    World& world = session_.world();
    WindowEvents events = window_->PollEvents();
    // The script gets the polled events before the frame acts on them, together with the frame's
    // number before it is counted up.
    if (script_) script_(frame_, events);
    ++frame_;
    if (events.closeRequested || events.escapePressed) {
        Quit();
        return false;
    }
    // When focus is lost and regained within one poll, both branches run in turn: the saves are
    // flushed and the game goes on.
    if (events.focusLost && !paused_) {
        paused_ = true;
        FlushSaves("pause");  // a phone app may be killed while in the background
    }
    if (events.focusGained && paused_) {
        paused_ = false;
        // Restarts the measurement, so a pause of a minute does not become one step of 60 seconds.
        clockRunning_ = false;
    }
    if (events.frameStatsToggled) view_->showFrameStats = !view_->showFrameStats;

    if (!paused_) {
        // Updated before routing, so an ad that is already playing catches this frame's taps.
        overlay_->Update();
        parts_->router.Route(world.Get<UiService>(), events.pointer);
        WindowEvents toGame = events;
        // The router has seen the pointers already, so the close button works. The root stays
        // active until the next Update, so the tap that closes the ad does not reach the game
        // either.
        if (overlay_->shown()) toGame.pointer.clear();  // the ad covers the game
        parts_->input->Push(toGame);
        // Comes after the push and before the step, so the game sees this frame's events in this
        // frame.
        world.Get<Input>().BeginFrame();
        const float seconds = FrameSeconds();
        {
            auto measure = timer_.Measure(FrameSection::Game);
            world.Step(seconds);
        }
        SoundManager& sound = world.Get<SoundManager>();
        if (parts_->audio) {
            if (sound.muted()) parts_->audio->StopAll();
            parts_->audio->Play(sound.TakePending());
        } else {
            // Taken and dropped, or the requests would pile up while sound is off.
            sound.TakePending();
        }
        // The step may have started or ended an ad; this second update makes the drawing below
        // show it.
        overlay_->Update();
    } else {
        // Touches made while paused are dropped, but a finger lifted by the pause
        // (the window lifts it when it loses focus) is lifted for the game too, at
        // its next frame, and taps no button.
        WindowEvents lifted = events;
        std::erase_if(lifted.pointer,
                      [](const PointerEvent& e) { return e.kind != PointerEvent::Kind::Up; });
        if (!lifted.pointer.empty()) {
            // A release far outside the screen ends a press the router may be holding without
            // landing on a button. The game gets the real position through the input source
            // instead.
            const PointerEvent nowhere{PointerEvent::Kind::Up, glm::vec2(-1.0e6f)};
            parts_->router.Route(world.Get<UiService>(), std::span(&nowhere, 1));
            parts_->input->Push(lifted);
        }
        std::this_thread::sleep_for(kPausedWait);
    }

    RenderTarget* target = parts_->target.get();
    const glm::ivec2 size = target ? target->size() : window_->drawableSize();
    // Draw goes to the bound framebuffer, so the target must be bound around it and released
    // before the window is presented.
    if (target) target->Bind();
    view_->Draw(world, size, &timer_);
    if (target) RenderTarget::Unbind();
    // Read before the swap, since the back buffer's contents are undefined afterwards. The
    // screenshot below must be taken before it for the same reason.
    if (!target && keepLastFrame) kept_ = window_->ReadPixels();
    if (events.screenshotPressed) SaveScreenshot();
    {
        auto measure = timer_.Measure(FrameSection::Present);
        window_->SwapBuffers();
    }
    timer_.Tick();
    return true;
}

// A negative limit means no limit. Only frames that ran to their end count, so the one that quits
// is left out.
int FrontEndLoop::Run(int maxFrames) {
    int frames = 0;
    while ((maxFrames < 0 || frames < maxFrames) && StopSignal() == 0 && RunFrame()) ++frames;
    return frames;
}

// Without a target this is the copy RunFrame kept, which is refreshed only while keepLastFrame is
// set.
Image FrontEndLoop::LastFrame() const {
    if (parts_->target) return parts_->target->ReadPixels();
    return kept_;
}

void FrontEndLoop::SaveScreenshot() {
    const std::filesystem::path& dir = session_.options().saveDir;
    if (dir.empty()) {
        log::Warning("front end: no save directory: the screenshot is not saved");
        return;
    }
    const std::time_t now = std::time(nullptr);
    // UTC keeps the file names in order when the local clock changes for summer time.
    std::tm utc{};
    gmtime_r(&now, &utc);
    const std::string stamp =
        fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1,
                    utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    std::filesystem::path path = dir / fmt::format("screenshot-{}.png", stamp);
    // The stamp is only exact to the second: a second shot within it gets the suffix -2, a third
    // -3, and no existing file is overwritten.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = dir / fmt::format("screenshot-{}-{}.png", stamp, n);
    std::string error;
    const bool saved = parts_->target ? parts_->target->ReadPixels().SavePng(path, &error)
                                      : window_->SavePng(path, &error);
    if (!saved) {
        log::Error("front end: {}", error);
        writeFailures_.push_back(error);
        return;
    }
    screenshots_.push_back(path);
    log::Info("front end: screenshot saved to {}", path.string());
}

}  // namespace duel::app
