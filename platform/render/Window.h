#pragma once
// Window: the desktop window with its OpenGL 3.3 core context, through SDL2.
//
// The same code runs with and without a display: with no display (or when the
// settings ask for it) SDL's "offscreen" video driver gives a GL context on EGL
// and Mesa's software rasteriser, and frames are read back with ReadPixels
// instead of being shown. Everything drawn goes to the default framebuffer (or to
// a RenderTarget bound over it) of the context made current at Open.
//
// One thread: open, poll, draw and close on the thread that opened it. The GL
// objects of renderers made for this window must be destroyed before it.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/Image.h"
#include "platform/render/WindowEvents.h"
#include "platform/render/WindowSettings.h"

namespace duel {

class Window {
  public:
    // Null, with the reason in `error`, when SDL or the GL context cannot be made
    // (no usable video driver, no GL 3.3 core).
    static std::unique_ptr<Window> Open(const WindowSettings& settings,
                                        std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Pumps the OS events. The returned record is this window's and stays valid
    // (and unchanged) until the next PollEvents.
    const WindowEvents& PollEvents();
    // Shows the frame drawn (vsync waits here when it is on). Offscreen this only
    // ends the frame.
    void SwapBuffers();

    // The size of the default framebuffer in pixels (the window's size times the
    // HiDPI scale).
    glm::ivec2 drawableSize() const;
    bool offscreen() const { return offscreen_; }
    bool focused() const;
    // The SDL video driver ("x11", "wayland", "offscreen" ...) and the GL
    // implementation, for logs and reports.
    const std::string& videoDriver() const { return videoDriver_; }
    const std::string& glRenderer() const { return glRenderer_; }
    void SetTitle(std::string_view title);

    // The default framebuffer as drawn since the last swap. Call it before
    // SwapBuffers: after a swap the back buffer's contents are undefined.
    Image ReadPixels() const;
    // ReadPixels written as a PNG; false with the reason in `error` on failure.
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

  private:
    struct Native;
    explicit Window(std::unique_ptr<Native> native);
    friend struct WindowAccess;

    std::unique_ptr<Native> native_;
    WindowEvents events_;
    bool offscreen_ = false;
    bool pointerHeld_ = false;
    std::string videoDriver_;
    std::string glRenderer_;
};

}  // namespace duel
