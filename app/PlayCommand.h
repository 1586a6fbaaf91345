#pragma once
// `duel play`: the game in a window, the mouse as the touch, stepped by the real
// clock until the player closes the window or presses Escape. Without a display
// (SDL's offscreen driver) nothing can close it: it says so, and runs until
// --frames or a signal ends it.

#include <string>

namespace duel {
class GameSession;
}

namespace duel::app {

struct PlayOptions {
    std::string size = "540x960";  // the window, "WxH" in screen coordinates
    // Quit after this many frames (the command line takes 1 and up; negative: play
    // until closed); the frame times are printed either way.
    int frames = -1;
};

// Runs the game of an opened session. Exit code: 0 when the player quit, 1 when
// the window or the first scene could not be made, or an F12 screenshot or the
// saves could not be written (the reason on stderr); 128 + the signal's number
// when SIGINT or SIGTERM ended it (the saves flushed first).
int RunPlay(GameSession& session, const PlayOptions& options);

}  // namespace duel::app
