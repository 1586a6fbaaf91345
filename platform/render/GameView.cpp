/*
 * Draws a frame in two passes: the scene is collected into a draw list and rendered, then the UI
 * goes over it. The size reaches Screen and UiService before either pass starts. Running the UI
 * second also lets the overlay show the counts of the scene just rendered.
 */
#include "platform/render/GameView.h"

#include <optional>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/World.h"
#include "platform/render/FrameTimer.h"
#include "platform/ui/UiService.h"

namespace duel {

std::unique_ptr<GameView> GameView::Create(Window& window, const GameViewSettings& settings,
                                           std::string* error) {
    std::unique_ptr<GameView> view(new GameView());
    view->scene_ = SceneRenderer::Create(settings.scene, error);
    if (!view->scene_) return nullptr;
    view->ui_ = UiRenderer::Create(window, settings.ui, error);
    if (!view->ui_) return nullptr;
    return view;
}

void GameView::Draw(World& world, glm::ivec2 size, FrameTimer* timer) {
    size = glm::max(size, glm::ivec2(1));
    world.Get<Screen>().SetSize(size.x, size.y);
    UiService& ui = world.Get<UiService>();
    ui.SetScreenSize(size.x, size.y);

    {
        // Holds a Scope only when there is a timer; it is destroyed at the closing brace, so the
        // block bounds what is measured.
        std::optional<FrameTimer::Scope> measure;
        if (timer) measure.emplace(*timer, FrameSection::Scene);
        list_.Clear();
        const Camera* camera = Camera::main(world);
        if (camera) collector_.Collect(world, list_);
        // A copy, so that a frame without a camera leaves the caller's environment as it was set.
        SceneEnvironment shown = environment;
        if (!camera) shown.drawSky = shown.drawGround = false;
        const CameraView view = camera ? CameraView::FromCamera(*camera) : CameraView{};
        scene_->Render(list_, view, shown, size);
    }
    {
        std::optional<FrameTimer::Scope> measure;
        if (timer) measure.emplace(*timer, FrameSection::Ui);
        ui_->BeginFrame(size);
        ui_->DrawUi(ui);
        if (showFrameStats && timer) ui_->DrawFrameStats(*timer, scene_->stats());
        ui_->EndFrame();
    }
}

}  // namespace duel
