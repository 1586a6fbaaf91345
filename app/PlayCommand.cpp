/*
 * Plays a session in a window and turns how it ended into an exit code. A bad size, a loop that
 * cannot be made or an empty build list returns 1 before any frame runs. After that, Run holds
 * control until the game stops, Quit flushes the saves, and only then are the summary and the
 * write failures printed.
 */
#include "app/PlayCommand.h"

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "app/FrontEndLoop.h"
#include "app/FrontEndReport.h"
#include "app/StopSignals.h"
#include "game/session/GameSession.h"
#include "platform/render/Window.h"

namespace duel::app {

int RunPlay(GameSession& session, const PlayOptions& options) {
    const auto size = ParseWindowSize(options.size);
    if (!size) {
        std::fprintf(stderr, "duel play: --size '%s' is not a size like 540x960\n",
                     options.size.c_str());
        return 1;
    }
    FrontEndSettings settings;
    settings.size = *size;
    std::string error;
    auto loop = FrontEndLoop::Create(session, settings, &error);
    if (!loop) {
        std::fprintf(stderr, "duel play: %s\n", error.c_str());
        return 1;
    }
    if (!loop->LoadFirstScene(&error)) {
        std::fprintf(stderr, "duel play: %s\n", error.c_str());
        return 1;
    }
    loop->window().SetTitle("Duel");
    if (options.frames < 0 && loop->window().offscreen()) {
        std::fprintf(stderr,
                     "duel play: no display: the game runs unseen until SIGINT or SIGTERM (give "
                     "--frames to stop by itself)\n");
    }
    const int frames = loop->Run(options.frames);
    loop->Quit();  // also after --frames or a signal: the saves are flushed as on a close
    const int signal = StopSignal();
    std::printf(
        "duel play: %s%d frames at %dx%d (%s); %s\n",
        signal != 0 ? fmt::format("interrupted by {} after ", SignalName(signal)).c_str() : "",
        frames, loop->window().drawableSize().x, loop->window().drawableSize().y,
        loop->window().videoDriver().c_str(), DescribeFrameTimes(loop->timer()).c_str());
    std::fflush(stdout);
    // Must come after Quit, whose flush can add a failure of its own.
    for (const std::string& failure : loop->writeFailures())
        std::fprintf(stderr, "duel play: %s\n", failure.c_str());
    // A signal outranks a failed write: SIGINT, number 2, gives 130 even when a save failed,
    // though the failure is still printed above.
    if (signal != 0) return ExitCodeForSignal(signal);
    return loop->writeFailures().empty() ? 0 : 1;
}

}  // namespace duel::app
