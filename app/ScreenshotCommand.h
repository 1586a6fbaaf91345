#pragma once
// `duel screenshot`: the game started as `duel play` starts it, K frames played
// headless by the autoplay bot (game/bot), the last frame drawn offscreen into a render target and
// written as a PNG. Runs without a display (SDL's offscreen driver) and with one
// (a hidden window, e.g. under xvfb-run). Frames are 1/60 s of game time each,
// so the picture does not depend on how fast the machine draws. --powerup NAME gives the
// player that powerup first (through the session's options), to picture its effects.
// The session plays on a copy of the saves (ScratchSaves.h): the player's own stay as
// they were, whatever the run bought, won or was owed.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/WindowSettings.h"

namespace duel {
class GameSession;
}

namespace duel::app {

struct ScreenshotOptions {
    std::filesystem::path out;     // the PNG to write; its folder must exist
    std::string size = "540x960";  // "WxH" pixels
    int frames = 90;               // frames played before the one saved (at least 1)
    // The level to show, through the game's "CurrentLevel" var when its data has one.
    std::optional<int> level;
    WindowSettings::Video video = WindowSettings::Video::Auto;
};

// Frames per second of the scripted play (one game second is this many frames).
inline constexpr int kScreenshotFps = 60;

// Checks that `out` can be written before anything runs: empty when it can, else
// why not (naming the file and its folder).
std::string CheckScreenshotOut(const std::filesystem::path& out);

// Exit code: 0 with the PNG written, 1 when the options are wrong or the picture
// cannot be made or written (the reason on stderr), 128 + the signal's number when
// SIGINT or SIGTERM stopped the frames (no picture is written then).
int RunScreenshot(GameSession& session, const ScreenshotOptions& options);

}  // namespace duel::app
