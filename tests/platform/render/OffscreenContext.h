#pragma once
// A GL context for the render tests: an offscreen window (SDL's offscreen driver,
// whatever the display) and a scene renderer. Tests skip, saying why, only when
// no GL 3.3 context can be made on the machine at all.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/render/CameraView.h"
#include "platform/render/Image.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"

namespace duel::test {

class OffscreenRenderTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    void SetUp() override {
        WindowSettings settings;
        settings.title = "render test";
        settings.width = kWidth;
        settings.height = kHeight;
        settings.video = WindowSettings::Video::Offscreen;
        settings.vsync = false;
        std::string error;
        window_ = Window::Open(settings, &error);
        if (!window_) GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << error;
        renderer_ = SceneRenderer::Create({}, &error);
        ASSERT_TRUE(renderer_) << error;
    }
    void TearDown() override {
        renderer_.reset();  // its GL objects go before the context
        window_.reset();
    }

    glm::ivec2 size() const { return window_->drawableSize(); }
    // A camera at `eye` looking at `target`, 60 degrees high, the window's aspect.
    CameraView Look(const glm::vec3& eye, const glm::vec3& target) const {
        return CameraView::LookAt(eye, target, 60.0f,
                                  static_cast<float>(size().x) / static_cast<float>(size().y));
    }
    Image Draw(const DrawList& list, const CameraView& camera,
               const SceneEnvironment& environment = {}) {
        renderer_->Render(list, camera, environment, size());
        return window_->ReadPixels();
    }
    // The pixel (column, row from the top) where a world point lands.
    glm::ivec2 PixelOf(const CameraView& camera, const glm::vec3& world) const {
        const glm::vec4 clip = camera.viewProjection() * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const int x = static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(size().x));
        const int y = static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(size().y));
        return {x, y};
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace duel::test
