/*
 * Checks that GameView draws a World's scene and UI into whichever framebuffer is bound, at the
 * size it is given. Stage builds a small world, and GameViewDrawing takes the window from the
 * offscreen fixture but draws with its own GameView. The tests call Draw, read the pixels back and
 * compare chosen points with the expected colours. They also cover a world without an active main
 * camera and a RenderTarget of zero width.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/render/FrameTimer.h"
#include "platform/render/GameView.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiService.h"
#include "tests/platform/render/OffscreenContext.h"

namespace duel {
namespace {

// A red crate before the main camera and a green badge in the UI's top-left corner.
struct Stage {
    World world;
    Material red;
    GameObject* eye = nullptr;

    Stage() {
        eye = world.CreateGameObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        eye->transform().SetPosition({0.0f, 1.0f, -6.0f});
        red.shader = ShaderKind::Unlit;
        red.color = Color::Red();
        GameObject* crate = world.CreateGameObject("Crate");
        crate->transform().SetPosition({0.0f, 1.0f, 0.0f});
        auto* renderer = crate->AddComponent<MeshRenderer>();
        renderer->sharedMesh = &Mesh::UnitBox();
        renderer->SetSharedMaterial(&red);

        GameObject* canvas = world.CreateGameObject("Hud");
        canvas->AddComponent<UiCanvas>();
        GameObject* badge = world.CreateGameObject("Badge", &canvas->transform());
        auto* rt = badge->AddComponent<RectTransform>();
        // With both anchors on the same corner the badge doesn't stretch, so sizeDelta is its
        // whole size. A quarter of the width is 27 pixels in a target 108 wide, so pixel (5, 5)
        // lies well inside it.
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        rt->pivot = {0.0f, 1.0f};
        rt->sizeDelta = {270.0f, 270.0f};  // a quarter of the width
        badge->AddComponent<UiImage>()->color = {0.0f, 1.0f, 0.0f, 1.0f};
    }
};

class GameViewDrawing : public test::OffscreenRenderTest {
  protected:
    void SetUp() override {
        OffscreenRenderTest::SetUp();
        // A skip or failed assertion in the base SetUp returns from that function only, so this
        // one has to stop by itself before it dereferences a null window_.
        if (IsSkipped() || HasFatalFailure()) return;
        renderer_.reset();  // the view has its own
        std::string error;
        view_ = GameView::Create(*window_, {}, &error);
        ASSERT_TRUE(view_) << error;
    }
    void TearDown() override {
        // The view must go while the window and its context still exist; the base TearDown
        // destroys the window. After a skip view_ is null and the reset does nothing.
        view_.reset();
        OffscreenRenderTest::TearDown();
    }
    std::unique_ptr<GameView> view_;
};

TEST_F(GameViewDrawing, DrawsSceneAndUiAtTheSizeOfTheTarget) {
    Stage stage;
    // Unlike the fixture's 180 x 320 window, so a view that took its size from the window would
    // fail the size checks. The shape is 9:16 in both.
    const glm::ivec2 shot{108, 192};
    std::string error;
    const auto target = RenderTarget::Create(shot, &error);
    ASSERT_TRUE(target) << error;
    target->Bind();
    view_->Draw(stage.world, shot);
    RenderTarget::Unbind();
    const Image frame = target->ReadPixels();
    ASSERT_EQ(frame.width(), shot.x);
    ASSERT_EQ(frame.height(), shot.y);

    EXPECT_EQ(stage.world.Get<Screen>().size(), glm::vec2(shot));
    EXPECT_EQ(stage.world.Get<UiService>().screenSize(), glm::vec2(shot));
    EXPECT_LE(ChannelDistance(frame.At(shot.x / 2, shot.y / 2), {255, 0, 0, 255}), 2)
        << "the crate";
    EXPECT_LE(ChannelDistance(frame.At(5, 5), {0, 255, 0, 255}), 2) << "the badge";
    // Column 105 of 108 is far to the right of the 27 pixel badge, so the sky shows here.
    EXPECT_GT(frame.At(shot.x - 3, 3).b, 200) << "the sky";
    // Only the crate counts as a mesh; the UI badge does not.
    EXPECT_EQ(view_->stats().meshes, 1);

    // The window's own framebuffer was left alone, then draws at its own size.
    FrameTimer timer;
    // The draw sits between two ticks, and the section times are read after the second.
    timer.Tick();
    view_->showFrameStats = true;
    view_->Draw(stage.world, size(), &timer);
    timer.Tick();
    EXPECT_EQ(stage.world.Get<Screen>().size(), glm::vec2(size()));
    const Image windowFrame = window_->ReadPixels();
    EXPECT_LE(ChannelDistance(windowFrame.At(size().x / 2, size().y / 2), {255, 0, 0, 255}), 2);
    EXPECT_GT(timer.stats().sectionMs[static_cast<std::size_t>(FrameSection::Scene)], 0.0);
}

TEST_F(GameViewDrawing, WithoutAMainCameraOnlyTheBackgroundAndUiShow) {
    Stage stage;
    // The crate stays active, so the empty draw list below comes from the missing camera and not
    // from a lack of things to draw.
    stage.eye->SetActive(false);
    view_->environment.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
    view_->Draw(stage.world, size());
    const Image frame = window_->ReadPixels();
    EXPECT_LE(ChannelDistance(frame.At(size().x / 2, size().y / 2), {0, 0, 0, 255}), 2);
    EXPECT_LE(ChannelDistance(frame.At(5, 5), {0, 255, 0, 255}), 2);
    EXPECT_TRUE(view_->drawList().empty());
}

TEST_F(GameViewDrawing, RenderTargetsRefuseImpossibleSizes) {
    std::string error;
    // One zero dimension is enough to be refused, and the message must give both numbers.
    EXPECT_FALSE(RenderTarget::Create({0, 10}, &error));
    EXPECT_NE(error.find("0 x 10"), std::string::npos) << error;
}

}  // namespace
}  // namespace duel
