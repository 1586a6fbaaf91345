#pragma once
// GameView: draws one World as the player sees it, once per frame, after the
// World's step: the scene through the main camera (platform/camera's Camera on
// the object tagged "MainCamera", posed by its CameraBrain), the UI model over
// it, and the frame-time overlay when it is on.
//
// Draw makes the World's Screen and UiService the size drawn to, so that the
// camera's aspect, the UI's layout and pointer positions all agree with the
// picture. Without a main camera only the background and the UI are drawn.
//
// Lifetime as SceneRenderer and UiRenderer: made for a window, destroyed before it.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SceneCollector.h"
#include "platform/render/SceneEnvironment.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiRenderer.h"

namespace duel {

class FrameTimer;
class Window;
class World;

struct GameViewSettings {
    SceneRendererSettings scene;
    UiStyle ui;
};

class GameView {
  public:
    static std::unique_ptr<GameView> Create(Window& window, const GameViewSettings& settings = {},
                                            std::string* error = nullptr);

    SceneEnvironment environment;
    bool showFrameStats = false;

    void SetSpriteLookup(UiRenderer::SpriteLookup lookup) {
        ui_->SetSpriteLookup(std::move(lookup));
    }
    const std::string& fontName() const { return ui_->fontName(); }

    // Draws the frame into the bound framebuffer, `size` pixels. With a timer, the
    // scene and UI work count as its Scene and Ui sections, and the overlay shows it.
    void Draw(World& world, glm::ivec2 size, FrameTimer* timer = nullptr);

    // What the last Draw's scene drew, and the draw list it drew (valid until the next Draw).
    const RenderStats& stats() const { return scene_->stats(); }
    const DrawList& drawList() const { return list_; }

  private:
    GameView() = default;

    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    SceneCollector collector_;
    DrawList list_;
};

}  // namespace duel
