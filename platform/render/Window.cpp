/*
 * Opens an SDL window with an OpenGL 3.3 core context, turns SDL's event queue into one record per
 * poll, and presents or reads back the framebuffer. Open works in steps and returns null with a
 * reason if one fails, leaving Native's destructor to release what was already made. It also
 * remembers whether the offscreen driver was chosen, because SwapBuffers depends on it. PollEvents
 * carries the held state of the left button from poll to poll, so that ups and moves are reported
 * only after a down.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/GlReadback.h"
#include "platform/render/PointerMapping.h"
#include "platform/render/WindowNative.h"

namespace duel {

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // Runs in reverse order of creation: context, window, then the video subsystem. The handles
    // are still null if Open stopped before making them.
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* error) {
    // Without a display SDL would try (and complain about) every driver before the
    // offscreen one; naming it keeps the fallback quiet and certain.
    const bool offscreen = settings.video == WindowSettings::Video::Offscreen || !HasDisplay();
    // SDL picks its driver while video starts, so the hint has to be set before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "");
    // The game does its own quitting on the close request.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(error, std::string("cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // Made only once video has started, because its destructor quits the subsystem. From here on,
    // an early return cleans up by itself.
    auto native = std::make_unique<Native>();

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // With high DPI allowed, the drawable can have more pixels than the window has points, which
    // is why PollEvents converts mouse positions.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    native->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!native->window) {
        Fail(error, std::string("cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) {
        Fail(error, std::string("cannot make an OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(native->window, native->context);
    // Not fatal: the window works without vsync. The warning appears only if vsync was asked for
    // and there is a real display.
    if (SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) != 0 && settings.vsync && !offscreen) {
        log::Warning("vsync is not available: {}", SDL_GetError());
    }

    std::unique_ptr<Window> window(new Window(std::move(native)));
    window->offscreen_ = offscreen;
    window->videoDriver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    window->glRenderer_ = std::string(renderer ? renderer : "?") + ", " + (version ? version : "?");
    return window;
}

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}

// Defined here, where Native is complete, as the unique_ptr's deleter needs.
Window::~Window() = default;

const WindowEvents& Window::PollEvents() {
    // The same record is reused, so what an earlier call returned changes now; copy anything that
    // must last. mousePosition is not reset and keeps the last known place through polls without
    // mouse events.
    events_.pointer.clear();
    events_.escapePressed = events_.screenshotPressed = events_.frameStatsToggled = false;
    events_.focusLost = events_.focusGained = events_.resized = events_.closeRequested = false;

    // Mouse events come in window points. Both sizes are read once, before the loop, so all
    // positions in a poll are converted alike.
    glm::ivec2 window{1, 1};
    SDL_GetWindowSize(native_->window, &window.x, &window.y);
    const glm::ivec2 drawable = drawableSize();
    auto toPixels = [&](int x, int y) { return WindowPointToPixels({x, y}, window, drawable); };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events_.closeRequested = true;
                break;
            case SDL_WINDOWEVENT:
                // Events of other windows are skipped, so their closing or losing focus doesn't
                // count as this one's.
                if (e.window.windowID != SDL_GetWindowID(native_->window)) break;
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        events_.closeRequested = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        events_.focusLost = true;
                        // A release outside the window never arrives: lift the finger here so
                        // the game never sees a touch stuck down.
                        if (pointerHeld_) {
                            events_.pointer.push_back(
                                {PointerEvent::Kind::Up, events_.mousePosition});
                            pointerHeld_ = false;
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        events_.focusGained = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        events_.resized = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    events_.mousePosition = toPixels(e.button.x, e.button.y);
                    events_.pointer.push_back({PointerEvent::Kind::Down, events_.mousePosition});
                    pointerHeld_ = true;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    events_.mousePosition = toPixels(e.button.x, e.button.y);
                    // After a focus loss has lifted the finger, the real release may still arrive.
                    // Without this test it would be reported as a second Up.
                    if (pointerHeld_)
                        events_.pointer.push_back({PointerEvent::Kind::Up, events_.mousePosition});
                    pointerHeld_ = false;
                }
                break;
            case SDL_MOUSEMOTION:
                // The position follows the mouse at all times, but a Move is reported only while
                // the button is held, like a finger on glass.
                events_.mousePosition = toPixels(e.motion.x, e.motion.y);
                if (pointerHeld_)
                    events_.pointer.push_back({PointerEvent::Kind::Move, events_.mousePosition});
                break;
            case SDL_KEYDOWN:
                // Key repeats are dropped, so holding F3 toggles the statistics once and not over
                // and over.
                if (e.key.repeat) break;
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                        events_.escapePressed = true;
                        break;
                    case SDLK_F12:
                        events_.screenshotPressed = true;
                        break;
                    case SDLK_F3:
                        events_.frameStatsToggled = true;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }

    // Read after the loop, since SDL updates this array as it processes events. Entries are 0 or
    // 1, so each axis is -1, 0 or 1, and opposite keys held together cancel out.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    events_.horizontal =
        static_cast<float>(keys[SDL_SCANCODE_RIGHT]) - static_cast<float>(keys[SDL_SCANCODE_LEFT]);
    events_.vertical =
        static_cast<float>(keys[SDL_SCANCODE_UP]) - static_cast<float>(keys[SDL_SCANCODE_DOWN]);
    return events_;
}

void Window::SwapBuffers() {
    // SDL's offscreen driver has nothing to swap and submits nothing: without this
    // every frame's commands stayed queued (1.5 GB over 3,000 headless frames).
    if (offscreen_) glFlush();
    SDL_GL_SwapWindow(native_->window);
}

// In pixels, not window points; the two differ on high-DPI displays.
glm::ivec2 Window::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(native_->window, &w, &h);
    return {w, h};
}

bool Window::focused() const {
    return (SDL_GetWindowFlags(native_->window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Window::SetTitle(std::string_view title) {
    // A string_view need not end in a null character, which SDL requires, hence the copy.
    SDL_SetWindowTitle(native_->window, std::string(title).c_str());
}

Image Window::ReadPixels() const {
    const glm::ivec2 size = drawableSize();
    GLint previous = 0;
    // The caller's read framebuffer is remembered and bound again below, so a capture in mid-frame
    // doesn't disturb later reads. Binding 0 selects the window's own framebuffer.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Image image = ReadBoundFramebuffer(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

bool Window::SavePng(const std::filesystem::path& path, std::string* error) const {
    return ReadPixels().SavePng(path, error);
}

// Lends the handle only: Native still destroys it, so the caller must neither do so nor keep it
// longer than the window. The same holds for the context below.
SDL_Window* WindowAccess::Handle(const Window& window) {
    return window.native_->window;
}

void* WindowAccess::GlContext(const Window& window) {
    return window.native_->context;
}

}  // namespace duel
