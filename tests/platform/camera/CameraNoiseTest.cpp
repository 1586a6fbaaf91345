/*
 * Checks that camera noise repeats for a given seed and elapsed time, stays inside its amplitudes,
 * obeys its gains and reaches the shown camera without moving the virtual camera's object. Three
 * tests drive a bare CameraNoise: they set profile, seed or gains, call Advance to move its clock,
 * then read the two offsets. The last one puts the same profile on a virtual camera and reads the
 * shown position after each scene step. Repeated runs are compared exactly, since they do the same
 * arithmetic in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/camera/CameraNoise.h"
#include "platform/core/GameObject.h"
#include "tests/platform/camera/CameraExpect.h"

namespace duel {
namespace {

using test::CameraScene;
using test::VecNear;

// Channels for x, y and z, each an amplitude followed by a frequency. The shape test repeats the
// amplitudes in its own arrays, so both places must change together.
NoiseProfile Shake() {
    NoiseProfile p;
    p.position = {NoiseChannel{0.2f, 1.5f}, NoiseChannel{0.1f, 2.0f}, NoiseChannel{0.05f, 0.7f}};
    p.orientation = {NoiseChannel{1.0f, 1.0f}, NoiseChannel{2.0f, 0.5f}, NoiseChannel{0.5f, 3.0f}};
    return p;
}

// Position and rotation offsets over `frames` frames of dt.
std::vector<glm::vec3> Offsets(CameraNoise noise, int frames, float dt) {
    // The noise comes in by value, so a call advances its own copy and the caller can start again
    // from the same state. Positions and orientations alternate in the result: 120 frames give 240
    // entries.
    std::vector<glm::vec3> out;
    for (int i = 0; i < frames; ++i) {
        noise.Advance(dt);
        out.push_back(noise.PositionOffset());
        out.push_back(noise.OrientationOffset());
    }
    return out;
}

TEST(CameraNoiseDeterminism, SameSeedAndTimeGiveTheSameShakeOtherSeedsAnother) {
    CameraNoise a;
    a.profile = Shake();
    a.seed = 7;
    CameraNoise other = a;
    other.seed = 8;

    const auto first = Offsets(a, 120, 1.0f / 60.0f);
    EXPECT_EQ(first, Offsets(a, 120, 1.0f / 60.0f));
    EXPECT_NE(first, Offsets(other, 120, 1.0f / 60.0f));
    // It does move: the offsets are not all the same.
    EXPECT_NE(std::count(first.begin(), first.end(), first.front()),
              static_cast<long>(first.size() / 2));
}

TEST(CameraNoiseShape, StaysWithinTheAmplitudesAndUsesThem) {
    CameraNoise n;
    n.profile = Shake();
    n.amplitudeGain = 1.5f;
    const float posAmp[3] = {0.2f, 0.1f, 0.05f};
    const float rotAmp[3] = {1.0f, 2.0f, 0.5f};
    float peakPos[3] = {0, 0, 0};
    float peakRot[3] = {0, 0, 0};
    glm::vec3 previous = n.PositionOffset();
    float largestStep = 0.0f;
    // 3000 frames of a 60th are 50 seconds, or 25 periods of the slowest channel at 0.5 Hz, time
    // enough for every channel to swing well out.
    for (int i = 0; i < 3000; ++i) {
        n.Advance(1.0f / 60.0f);
        const glm::vec3 p = n.PositionOffset();
        const glm::vec3 r = n.OrientationOffset();
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(std::abs(p[k]), posAmp[k] * 1.5f + 1e-6f);
            EXPECT_LE(std::abs(r[k]), rotAmp[k] * 1.5f + 1e-6f);
            peakPos[k] = std::max(peakPos[k], std::abs(p[k]));
            peakRot[k] = std::max(peakRot[k], std::abs(r[k]));
        }
        // Measured on x alone, whose scaled amplitude is 0.2 x 1.5 = 0.3; the limit below is a
        // fifth of that, 0.06 per frame.
        largestStep = std::max(largestStep, std::abs(p.x - previous.x));
        previous = p;
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_GT(peakPos[k], posAmp[k] * 1.5f * 0.4f) << "channel " << k << " barely moves";
        EXPECT_GT(peakRot[k], rotAmp[k] * 1.5f * 0.4f) << "channel " << k << " barely moves";
    }
    // Smooth, not a new random value every frame: at 1.5 Hz a 60th of a second moves
    // the x offset by a small part of its range.
    EXPECT_LT(largestStep, 0.2f * 0.2f * 1.5f);
}

TEST(CameraNoiseGains, ScaleTheOffsetsAndTheNoiseClock) {
    CameraNoise base;
    base.profile = Shake();
    base.seed = 3;

    CameraNoise louder = base;
    louder.amplitudeGain = 2.0f;
    CameraNoise silent = base;
    silent.amplitudeGain = 0.0f;
    CameraNoise faster = base;
    faster.frequencyGain = 2.0f;

    for (int i = 0; i < 50; ++i) {
        base.Advance(0.05f);
        base.Advance(0.05f);  // base runs twice as long as `faster` is advanced below
        louder.Advance(0.05f);
        louder.Advance(0.05f);
        silent.Advance(0.05f);
        // A frequency gain of 2 turns this one step of 0.05 into 0.1 on the noise clock, the same
        // as the two steps of base.
        faster.Advance(0.05f);
        EXPECT_TRUE(VecNear(louder.PositionOffset(), 2.0f * base.PositionOffset(), 1e-6f));
        EXPECT_TRUE(VecNear(louder.OrientationOffset(), 2.0f * base.OrientationOffset(), 1e-5f));
        EXPECT_EQ(silent.PositionOffset(), glm::vec3(0.0f));
        EXPECT_EQ(silent.OrientationOffset(), glm::vec3(0.0f));
        EXPECT_TRUE(VecNear(faster.PositionOffset(), base.PositionOffset(), 1e-5f));
    }
}

TEST(CameraNoiseInScene, ShakesTheShownCameraTheSameWayEveryRun) {
    // Every call builds a new scene, so no noise time carries over from one run to the next.
    auto run = [](float amplitudeGain) {
        CameraScene s;
        VirtualCamera* vc = s.AddVirtualCamera("Default", 10, {0, 2, -10});
        vc->noise.profile = Shake();
        vc->noise.amplitudeGain = amplitudeGain;
        std::vector<glm::vec3> shown;
        for (int i = 0; i < 30; ++i) {
            s.Step(1.0f / 60.0f);
            shown.push_back(s.shownPosition());
            // The shake sits on top: the camera's own object stays at its placed pose.
            EXPECT_TRUE(VecNear(vc->transform().position(), {0, 2, -10}));
        }
        return shown;
    };
    const auto shaken = run(1.0f);
    EXPECT_EQ(shaken, run(1.0f));
    EXPECT_NE(shaken.front(), shaken.back());
    for (const glm::vec3& p : run(0.0f)) EXPECT_TRUE(VecNear(p, {0, 2, -10}, 1e-6f));
}

}  // namespace
}  // namespace duel
