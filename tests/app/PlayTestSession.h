#pragma once
// The shipped game opened as `duel play` opens it, with its saves in a fresh
// folder, and a front-end loop over it on SDL's offscreen driver: fixed 1/60 s
// frames, no vsync, no sound. Tests skip, saying why, only when no GL 3.3 context
// can be made on the machine at all.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/FrontEndLoop.h"
#include "game/session/GameSession.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TempDir.h"

namespace duel::test {

class PlayTestSession : public ::testing::Test {
  protected:
    static constexpr glm::ivec2 kSize{270, 480};

    void SetUp() override {
        SessionOptions options;
        options.assetsDir = test::ShippedAssets();
        options.saveDir = saves_.path();
        LoadReport report;
        session_ = GameSession::Open(options, report);
        ASSERT_TRUE(session_) << report.Summary(options.assetsDir.string());
    }
    void TearDown() override {
        loop_.reset();
        session_.reset();
    }

    // The loop, or a skip when the machine has no GL at all.
    bool OpenLoop(bool drawToTarget = false, float fixedFrameSeconds = 1.0f / 60.0f) {
        app::FrontEndSettings settings;
        settings.size = kSize;
        settings.video = WindowSettings::Video::Offscreen;
        settings.vsync = false;
        settings.sound = false;
        settings.fixedFrameSeconds = fixedFrameSeconds;
        settings.drawToTarget = drawToTarget;
        std::string error;
        loop_ = app::FrontEndLoop::Create(*session_, settings, &error);
        if (!loop_) {
            noGl_ = error;
            return false;
        }
        return loop_->LoadFirstScene(&error);
    }

    TempDir saves_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<app::FrontEndLoop> loop_;
    std::string noGl_;
};

#define DUEL_OPEN_LOOP_OR_SKIP(...)                                                      \
    do {                                                                                 \
        if (!OpenLoop(__VA_ARGS__)) {                                                    \
            if (!noGl_.empty()) GTEST_SKIP() << "no OpenGL 3.3 context here: " << noGl_; \
            FAIL() << "the first scene cannot be loaded";                                \
        }                                                                                \
    } while (false)

}  // namespace duel::test
