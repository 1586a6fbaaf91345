#pragma once
// Internal to the render module: the SDL window and GL context behind a Window,
// for the parts of this module that hand them to other libraries (Dear ImGui's
// backends). Not for use outside platform/render.

struct SDL_Window;

namespace duel {

class Window;

struct WindowAccess {
    static SDL_Window* Handle(const Window& window);
    static void* GlContext(const Window& window);
};

}  // namespace duel
