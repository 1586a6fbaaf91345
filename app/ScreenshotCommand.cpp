/*
 * Plays a fixed number of frames with the bot and saves the last one as a PNG. RunScreenshot
 * checks the options first, sets the level, builds a hidden loop that draws to a render target,
 * and hooks the bot in as the loop's frame script. Each frame then lasts the same game time. The
 * picture is written only when every requested frame ran and no signal came; other outcomes print
 * a reason on stderr and return a nonzero code.
 */
#include "app/ScreenshotCommand.h"

#include <cstdio>
#include <system_error>

#include <fmt/format.h>

#include "app/FrontEndLoop.h"
#include "app/FrontEndReport.h"
#include "app/StopSignals.h"
#include "game/bot/Bot.h"
#include "game/bot/ControlScheme.h"
#include "game/session/GameSession.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/input/InputFrame.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Window.h"
#include "platform/shared/SharedVar.h"

namespace duel::app {

namespace {

constexpr const char* kLevelVar = "CurrentLevel";

}  // namespace

// Catches a wrong path before the frames are spent on it. An existing file passes, and the write
// itself can still fail later, which SavePng reports.
std::string CheckScreenshotOut(const std::filesystem::path& out) {
    if (out.empty()) return "--out names no file";
    std::filesystem::path folder = out.parent_path();
    // A bare name such as "shot.png" has no parent, and an empty path would not count as a
    // directory.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return "cannot write '" + out.string() + "': the folder '" + folder.string() +
               "' does not exist";
    }
    if (std::filesystem::is_directory(out, ec))
        return "cannot write '" + out.string() + "': it is a folder";
    return {};
}

int RunScreenshot(GameSession& session, const ScreenshotOptions& options) {
    if (const std::string bad = CheckScreenshotOut(options.out); !bad.empty()) {
        std::fprintf(stderr, "duel screenshot: %s\n", bad.c_str());
        return 1;
    }
    const auto size = ParseWindowSize(options.size);
    if (!size) {
        std::fprintf(stderr, "duel screenshot: --size '%s' is not a size like 540x960\n",
                     options.size.c_str());
        return 1;
    }
    if (options.frames < 1) {
        std::fprintf(stderr, "duel screenshot: --frames must be at least 1 (got %d)\n",
                     options.frames);
        return 1;
    }

    std::string levelNote;
    // Done before the loop is made, so the var already holds the level when the first scene is
    // loaded. Data without such an int var is no error: the run goes on and the closing line says
    // the level was only noted.
    if (options.level) {
        if (auto* var = session.assets().vars().Find<std::int32_t>(kLevelVar)) {
            var->SetValue(*options.level);
            levelNote = fmt::format("level {}", *options.level);
        } else {
            levelNote = fmt::format("level {} noted only: the game's data has no int var '{}'",
                                    *options.level, kLevelVar);
        }
    }

    FrontEndSettings settings;
    settings.size = *size;
    settings.video = options.video;
    settings.hidden = true;  // a screenshot opens no window on the desktop
    settings.vsync = false;
    settings.drawToTarget = true;
    settings.sound = false;
    // One frame is 1/60 s, so 90 frames are 1.5 s of game time. It must stay above zero, since 0
    // selects the real clock.
    settings.fixedFrameSeconds = 1.0f / static_cast<float>(kScreenshotFps);
    std::string error;
    auto loop = FrontEndLoop::Create(session, settings, &error);
    if (!loop || !loop->LoadFirstScene(&error)) {
        std::fprintf(stderr, "duel screenshot: %s\n", error.c_str());
        return 1;
    }
    // The autoplay bot plays, as `duel autoplay` does: its touches go in with the
    // window's events, its presses straight to the screens.
    ScriptedInput botTouches;
    bot::BotSettings botSettings;
    botSettings.seed = session.options().seed;
    botSettings.scheme = bot::ControlSchemeForCohort(session.options().cohort);
    bot::Bot player(session.world(), botTouches, botSettings);
    // Runs once per frame, before the loop handles that frame's events. The bot acts first, so the
    // touches polled next are those of this same frame, and they are added behind the window's
    // own. The script holds player and botTouches by reference, so no frame may run once they are
    // gone.
    loop->SetScript([&](std::int64_t, WindowEvents& events) {
        player.Act();
        InputFrame touches;
        botTouches.Poll(touches);
        events.pointer.insert(events.pointer.end(), touches.pointer.begin(), touches.pointer.end());
    });
    const int frames = loop->Run(options.frames);
    // Tested before the frame count, because a signal usually cuts the run short too. One that
    // comes during the last frame also means no picture, even though the count is complete.
    if (const int signal = StopSignal(); signal != 0) {
        std::fprintf(stderr,
                     "duel screenshot: interrupted by %s after %d of %d frames: no picture "
                     "written\n",
                     SignalName(signal), frames, options.frames);
        return ExitCodeForSignal(signal);
    }
    // Without a signal, a short count means the loop quit by itself, so the last frame is not the
    // one asked for.
    if (frames != options.frames) {
        std::fprintf(stderr, "duel screenshot: the run stopped after %d of %d frames\n", frames,
                     options.frames);
        return 1;
    }
    // With drawToTarget set, the frame is read back from the render target, so keepLastFrame is
    // not needed.
    if (!loop->LastFrame().SavePng(options.out, &error)) {
        std::fprintf(stderr, "duel screenshot: %s\n", error.c_str());
        return 1;
    }
    // The scene named is the first of the build list, the one LoadFirstScene asked for.
    const auto& scenes = session.world().scenes().buildList();
    std::printf("duel screenshot: wrote %s (%dx%d), scene '%s' after %d frames (%s driver)%s%s\n",
                options.out.string().c_str(), size->x, size->y,
                scenes.empty() ? "" : scenes.front().c_str(), frames,
                loop->window().videoDriver().c_str(), levelNote.empty() ? "" : "; ",
                levelNote.c_str());
    return 0;
}

}  // namespace duel::app
