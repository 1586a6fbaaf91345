#include "app/PlayCommand.h"

#include <cstdio>

#include "app/FrontEndLoop.h"
#include "app/FrontEndReport.h"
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
    const int frames = loop->Run(options.frames);
    loop->Quit();  // also after --frames: the saves are flushed as on a close
    std::printf("duel play: %d frames at %dx%d (%s); %s\n", frames, loop->window().drawableSize().x,
                loop->window().drawableSize().y, loop->window().videoDriver().c_str(),
                DescribeFrameTimes(loop->timer()).c_str());
    return 0;
}

}  // namespace duel::app
