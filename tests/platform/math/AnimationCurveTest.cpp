#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace duel {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Sample {
    float time, value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples) {
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at t = " << s.time;
    }
}

// Hermite basis at s: h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s,
// h01 = -2s^3 + 3s^2, h11 = s^3 - s^2; value = h00 p0 + h10 m0 + h01 p1 + h11 m1,
// with m0, m1 the tangents times the span's length.
TEST(AnimationCurve, HermiteBetweenKeys) {
    // Flat tangents: at s = 0.25, h01 = 0.15625.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1),
                  {{0.0f, 0.0f}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1.0f, 1.0f}});
    // Slope tangents make a straight line (h10 + h01 + h11 = s).
    ExpectSamples(AnimationCurve::Linear(0, 0, 1, 1), {{0.25f, 0.25f}, {0.6f, 0.6f}});
    ExpectSamples(AnimationCurve::Linear(10, 100, 20, 0), {{12.5f, 75.0f}, {19.0f, 10.0f}});
    ExpectSamples(AnimationCurve::Linear(20, 0, 10, 100), {{12.5f, 75.0f}});  // ends given reversed

    // A span of 2 with out 4 and in -2: m0 = 8, m1 = -4; at s = 0.5:
    // 0.5 * 10 + 0.125 * 8 + 0.5 * 20 + (-0.125) * (-4) = 16.5.
    // At s = 0.25: 0.84375 * 10 + 0.140625 * 8 + 0.15625 * 20 + (-0.046875) * (-4) = 12.875.
    const AnimationCurve shaped({{2, 10, 0, 4}, {4, 20, -2, 0}});
    ExpectSamples(shaped, {{3.0f, 16.5f}, {2.5f, 12.875f}, {2.0f, 10.0f}, {4.0f, 20.0f}});
}

TEST(AnimationCurve, PicksTheSpanAndUsesEachKeysOwnSides) {
    // The middle key arrives with slope 0 and leaves with slope 4 (a kink).
    const AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 4}, {3, 2, 0, 0}});
    // First span: flat at both ends, 0.5 halfway (the out slope 4 would give 0 there).
    // Second span, length 2, m0 = 8: s = 0.25 gives 0.84375 + 0.140625 * 8 + 0.15625 * 2
    // = 2.28125; s = 0.5 gives 0.5 + 0.125 * 8 + 0.5 * 2 = 2.5.
    ExpectSamples(curve, {{0.5f, 0.5f}, {1.0f, 1.0f}, {1.5f, 2.28125f}, {2.0f, 2.5f}});
}

TEST(AnimationCurve, ClampsOutsideTheKeysAndHandlesFewKeys) {
    const AnimationCurve curve({{1, 5, 3, 3}, {2, 7, -3, -3}});
    ExpectSamples(curve, {{-100.0f, 5.0f}, {0.999f, 5.0f}, {2.001f, 7.0f}, {1e9f, 7.0f}});
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(-3.0f), 0.0f);
    const AnimationCurve single({{2, 4.5f, 10, -10}});
    ExpectSamples(single, {{-1.0f, 4.5f}, {2.0f, 4.5f}, {30.0f, 4.5f}});
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 5.0f);
}

TEST(AnimationCurve, InfiniteTangentsMakeSteps) {
    const AnimationCurve outStep({{0, 1, 0, kInf}, {1, 3, 0, 0}, {2, 0, 0, 0}});
    ExpectSamples(outStep,
                  {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.999f, 1.0f}, {1.0f, 3.0f}, {1.5f, 1.5f}});
    const AnimationCurve inStep({{0, 1, 0, 0}, {1, 3, -kInf, 0}});
    ExpectSamples(inStep, {{0.5f, 1.0f}, {1.0f, 3.0f}});
}

TEST(AnimationCurve, KeysAreSortedAndEqualTimesJump) {
    const AnimationCurve curve({{2, 20, 0, 0}, {0, 0, 0, 0}, {1, 10, 0, 0}});
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[2].time, 2.0f);
    ExpectSamples(curve, {{0.5f, 5.0f}, {1.5f, 15.0f}});

    AnimationCurve jump({{0, 0, 0, 0}, {2, 2, 0, 0}});
    jump.AddKey({1, 10, 0, 0});
    jump.AddKey({1, 20, 0, 0});  // after the first key at t = 1
    ASSERT_EQ(jump.keys().size(), 4u);
    EXPECT_EQ(jump.keys()[1].value, 10.0f);
    EXPECT_EQ(jump.keys()[2].value, 20.0f);
    // Just before the jump the curve approaches 10, from t = 1 on it runs from 20.
    EXPECT_NEAR(jump.Evaluate(0.9999f), 10.0f, 1e-3f);
    ExpectSamples(jump, {{1.0f, 20.0f}, {1.5f, 11.0f}});
}

}  // namespace
}  // namespace duel
