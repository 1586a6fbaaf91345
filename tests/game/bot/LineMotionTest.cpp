// Reading the line's motion frame by frame: the turn one step gives, the rhythm of the
// frames on which the world does not step, and a line at rest.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "game/bot/LineMotion.h"

namespace duel::bot {
namespace {

LineOnScreen At(float degrees) {
    const float r = glm::radians(degrees);
    const glm::vec2 muzzle{300.0f, 1000.0f};
    return {muzzle, muzzle + 100.0f * glm::vec2(std::cos(r), std::sin(r)), false};
}

TEST(LineMotion, ExpectsOneStepsTurnAndNoneOnTheFrameTheWorldDoesNotStep) {
    LineMotion motion;
    EXPECT_FLOAT_EQ(motion.ComingTurn(), 0.0f) << "nothing seen yet";
    // Turning 2 degrees a step; the world skips a step every sixth frame.
    float angle = 0.0f;
    int frame = 0;
    auto seeFrame = [&] {
        if (frame % 6 != 5) angle += 2.0f;  // frames 5, 11, 17 ... do not step
        motion.See(At(angle));
        ++frame;
    };
    for (int i = 0; i < 18; ++i) seeFrame();
    EXPECT_EQ(motion.stillPeriod(), 6);
    // The next frames: 18, 19, 20, 21, 22 step, 23 does not.
    for (int next = 18; next < 24; ++next) {
        const bool steps = next % 6 != 5;
        EXPECT_NEAR(glm::degrees(motion.ComingTurn()), steps ? 2.0f : 0.0f, 1e-3f)
            << "frame " << next;
        seeFrame();
    }
    // Seen on a frame without a step the line stood still, but the next step turns it on.
    while (frame % 6 != 0) seeFrame();
    EXPECT_NEAR(glm::degrees(motion.ComingTurn()), 2.0f, 1e-3f);
}

TEST(LineMotion, ALineAtRestOrGoneIsExpectedToStay) {
    LineMotion motion;
    for (float a : {0.0f, 3.0f, 6.0f, 6.0f, 6.0f}) motion.See(At(a));
    EXPECT_FLOAT_EQ(motion.ComingTurn(), 0.0f) << "still two frames running: at rest";
    for (float a : {8.0f, 10.0f}) motion.See(At(a));
    EXPECT_NEAR(glm::degrees(motion.ComingTurn()), 2.0f, 1e-3f);
    motion.See(std::nullopt);
    EXPECT_FLOAT_EQ(motion.ComingTurn(), 0.0f) << "a new line starts a new reading";
    EXPECT_EQ(motion.stillPeriod(), 0);
    // Turning down across the half turn is a small turn, not a whole one.
    motion.See(At(179.0f));
    motion.See(At(-179.0f));
    EXPECT_NEAR(glm::degrees(motion.ComingTurn()), 2.0f, 1e-3f);
}

}  // namespace
}  // namespace duel::bot
