#pragma once
// UiRenderer: draws the UI model (platform/ui) over the scene with Dear ImGui,
// and the frame-time overlay.
//
// Only ImGui's drawing is used, never its widgets: what is on screen comes from
// UiService::VisibleElements (texts, images, progress bars, buttons, in draw
// order, with their canvas groups' alpha), and taps go back through the UI
// model's own hit-testing (see UiTapRouter), so the mouse and the bot press the
// same controls by the same rules.
//
// Drawing, per element:
//   image         its rect in its colour (times its sprite's, see SetSpriteLookup);
//                 a sprite draws as its shape with its glyph; Filled images show
//                 their fill (bars from their origin, radial as a pie); images of
//                 buttons are rounded (UiStyle::buttonRounding)
//   text          its shown text (terms translated), size in canvas units scaled
//                 to the screen, aligned and word-wrapped in its rect
//   progress bar  without a fill image: a background bar filled from the left
//   button        without an image: a rounded rect of UiStyle::buttonColor;
//                 not pressable (not interactable, itself or by a canvas group):
//                 its element drawn dimmed by UiStyle::disabledTint
//
// One UiRenderer at a time (Dear ImGui has one current context); it needs its
// window's GL context current and must be destroyed before the window.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/RenderStats.h"
#include "platform/render/UiStyle.h"

namespace duel {

class FrameTimer;
class UiService;
class Window;
struct Sprite;

class UiRenderer {
  public:
    // Finds a sprite by the name an image gives (null: not known, drawn plain).
    using SpriteLookup = std::function<const Sprite*(std::string_view name)>;

    // Null, with the reason in `error`, when the ImGui backends cannot start.
    static std::unique_ptr<UiRenderer> Create(Window& window, const UiStyle& style = {},
                                              std::string* error = nullptr);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void SetSpriteLookup(SpriteLookup lookup) { spriteLookup_ = std::move(lookup); }
    // The font the game's texts use (a file path, or "built-in").
    const std::string& fontName() const { return fontName_; }

    // Starts the UI of a frame over a framebuffer of `size` pixels.
    void BeginFrame(glm::ivec2 size);
    // Draws what the UI model shows now (laying it out first).
    void DrawUi(UiService& ui);
    // The frame-time overlay: frame rate and times from `timer`, and what the
    // scene drew, in the top-left corner.
    void DrawFrameStats(const FrameTimer& timer, const RenderStats& scene);
    // Draws the frame's UI into the bound framebuffer.
    void EndFrame();

  private:
    struct State;
    UiRenderer();

    std::unique_ptr<State> state_;
    SpriteLookup spriteLookup_;
    std::string fontName_;
};

}  // namespace duel
