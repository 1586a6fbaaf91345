#pragma once
// WindowSettings: how the desktop window opens. The defaults are a portrait
// phone-shaped window, resizable, with vsync.

#include <string>

namespace duel {

struct WindowSettings {
    enum class Video {
        // A real window when there is a display (DISPLAY or WAYLAND_DISPLAY set),
        // else SDL's offscreen driver (EGL, Mesa's software rasteriser).
        Auto,
        // Always the offscreen driver: screenshots and tests, display or not.
        Offscreen,
    };

    std::string title = "Duel";
    int width = 540;  // in screen coordinates (pixels without HiDPI scaling)
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    // Opened but not shown (screenshots under a real display).
    bool hidden = false;
    Video video = Video::Auto;
};

}  // namespace duel
