#pragma once
// FrontEndSettings: how the desktop front end's loop opens its window and steps
// the game. `duel play` and `duel screenshot` fill it from their options; tests
// fill it directly.

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/WindowSettings.h"

namespace duel::app {

struct FrontEndSettings {
    // The window's size in screen coordinates (also the size of the picture drawn
    // into a render target when `drawToTarget`).
    glm::ivec2 size{540, 960};
    WindowSettings::Video video = WindowSettings::Video::Auto;
    bool hidden = false;
    bool vsync = true;
    // Seconds of real time each frame hands the World; 0: the real clock, measured
    // from frame to frame (the World caps long frames itself).
    float fixedFrameSeconds = 0.0f;
    // Draw every frame into an offscreen RenderTarget of `size` (screenshots)
    // instead of the window's own framebuffer.
    bool drawToTarget = false;
    // Play the game's sounds through the audio device (when one opens).
    bool sound = true;
};

// "WxH" (e.g. "540x960") as a size of at least one pixel each way; nothing for
// anything else.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

}  // namespace duel::app
