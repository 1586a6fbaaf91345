/*
 * Checks the scalar maths helpers: rounding, interpolation, wrapping and the SmoothDamp spring.
 * The tests share only two special float constants, so their order does not matter. Most
 * wide-ranging behaviour is written as tables of inputs and expected results, with a trace naming
 * the row that failed. SmoothDamp reads and updates the velocity passed to it, so its tests carry
 * that variable between calls and set it again for each scenario.
 */
#include "platform/math/Scalar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace duel {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float x;
        int expected;
    };
    // Exact halves go to the even integer, so 1.5 and 2.5 both give 2, while the floats on either
    // side of 2.5 go to the nearest. In the two rows marked below, 0.49999997 + 0.5 rounds up to 1
    // and 8388609 + 0.5 rounds to 8388610 in float arithmetic.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {12.5f, 12},
        {13.5f, 14},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {-3.5f, -4},
        {0.0f, 0},
        {-0.0f, 0},
        {2.4999998f, 2},
        {2.5000002f, 3},
        {-2.5000002f, -3},
        {0.7f, 1},
        {-0.7f, -1},
        // floor(x + 0.5) gets these two wrong: the sum itself rounds.
        {0.49999997f, 0},
        {8388609.0f, 8388609},
        {16777216.0f, 16777216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x);
        EXPECT_EQ(RoundToInt(c.x), c.expected);
        // A result of -0.0 for -0.5 would also pass, since -0.0 compares equal to 0.0.
        EXPECT_EQ(RoundHalfEven(c.x), static_cast<float>(c.expected));
        EXPECT_EQ(RoundToInt64(c.x), c.expected);
    }
}

TEST(Rounding, OutOfRangeSaturatesAndNaNIsZero) {
    EXPECT_EQ(RoundToInt(3e9f), INT_MAX);
    // 2^31 is one more than INT_MAX and the smallest positive float that must saturate; -2^31 is
    // exactly INT_MIN and still in range.
    EXPECT_EQ(RoundToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(RoundToInt(-2147483648.0f), INT_MIN);
    EXPECT_EQ(RoundToInt(-3e9f), INT_MIN);
    EXPECT_EQ(RoundToInt(kInf), INT_MAX);
    EXPECT_EQ(RoundToInt(-kInf), INT_MIN);
    EXPECT_EQ(RoundToInt(kNaN), 0);
    EXPECT_EQ(RoundToInt64(3e9f), 3000000000LL);
    EXPECT_EQ(RoundToInt64(1e19f), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundHalfEven(kInf), kInf);
    EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
}

TEST(Interpolation, LerpClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);

    // The tutorial's slow-down reads InverseLerp(1, 0.2, d): reversed ends.
    struct Case {
        float a, b, v, expected;
    };
    // With reversed ends the fraction still runs from a to b: (0.6 - 1) / (0.2 - 1) = 0.5. Values
    // beyond either end clamp to 0 or 1, and equal ends give 0 whatever v is, instead of dividing
    // by zero.
    const Case cases[] = {
        {1.0f, 0.2f, 1.0f, 0.0f},   {1.0f, 0.2f, 0.2f, 1.0f}, {1.0f, 0.2f, 0.6f, 0.5f},
        {1.0f, 0.2f, 2.0f, 0.0f},   {1.0f, 0.2f, 0.0f, 1.0f}, {0.0f, 10.0f, 2.5f, 0.25f},
        {0.0f, 10.0f, -5.0f, 0.0f}, {3.0f, 3.0f, 3.0f, 0.0f}, {3.0f, 3.0f, 7.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.v);
        EXPECT_NEAR(InverseLerp(c.a, c.b, c.v), c.expected, 1e-6f);
    }
}

TEST(Interpolation, ClampAndMoveTowards) {
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Clamp(2, 0, 3), 2);
    EXPECT_FLOAT_EQ(Clamp(0.5f, 1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(Clamp01(-0.5f), 0.0f);

    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);  // lands exactly, no overshoot
    EXPECT_FLOAT_EQ(MoveTowards(5.0f, 0.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(5.0f, 10.0f, -1.0f), 4.0f);  // negative steps move away
}

TEST(Interpolation, SignOfZeroIsPositive) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(3.0f), 1.0f);
    EXPECT_EQ(Sign(-1e-30f), -1.0f);
}

TEST(Interpolation, Approximately) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));  // relative to the magnitude
    // Near zero a relative tolerance shrinks to almost nothing, so 1e-30 already counts as
    // different and only something as small as the least denormal passes.
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Approximately(0.0f, std::numeric_limits<float>::denorm_min()));
}

TEST(Wrapping, RepeatPingPongAndAngles) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // PingPong has a period of twice the length: for t = 2.5 and length 2 it is on the way back,
    // at 4 - 2.5 = 1.5, while Repeat gives 0.5. Negative t wraps upwards, so Repeat(-1, 3) is 2.
    const Case cases[] = {
        {7.0f, 3.0f, 1.0f, 1.0f},  {3.0f, 3.0f, 0.0f, 3.0f}, {-1.0f, 3.0f, 2.0f, 1.0f},
        {0.0f, 2.0f, 0.0f, 0.0f},  {5.0f, 2.0f, 1.0f, 1.0f}, {2.5f, 2.0f, 0.5f, 1.5f},
        {-0.5f, 2.0f, 1.5f, 0.5f}, {4.0f, 2.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t << ", length = " << c.length);
        EXPECT_NEAR(Repeat(c.t, c.length), c.repeat, 1e-6f);
        EXPECT_NEAR(PingPong(c.t, c.length), c.pingPong, 1e-6f);
    }
    // Just below a multiple of the length the result must stay below the length.
    const float r = Repeat(-1e-8f, 360.0f);
    EXPECT_GE(r, 0.0f);
    // 360 - 1e-8 rounds to 360 in float, so plain wrapping arithmetic would return the excluded
    // upper end.
    EXPECT_LT(r, 360.0f);

    struct AngleCase {
        float current, target, delta;
    };
    // The shortest turn lies in (-180, 180]: 190 becomes -170, and a half turn is reported as +180
    // even when the target is -180.
    const AngleCase angles[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},
        {0.0f, 190.0f, -170.0f}, {0.0f, -180.0f, 180.0f}, {720.0f, 45.0f, 45.0f},
        {-90.0f, 90.0f, 180.0f},
    };
    for (const AngleCase& c : angles) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    }
    // The result is not wrapped back into one turn: 350 plus half of +20 is 360, not 0.
    EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);
}

TEST(SmoothDamp, FirstStepMatchesTheSpringByHand) {
    // omega = 2, x = 0.2, decay = 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008) = 0.8189472;
    // change = -10, temp = (0 + 2 * -10) * 0.1 = -2, velocity = (0 + 2 * 2) * decay,
    // value = 10 + (-10 - 2) * decay.
    float velocity = 0.0f;
    EXPECT_NEAR(SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 0.1f), 0.1726341f, 1e-5f);
    EXPECT_NEAR(velocity, 3.2757886f, 1e-5f);

    // A speed cap of 1 limits the reachable change to 1 x smoothTime: change = -1,
    // temp = -0.2, velocity = 0.4 * decay, value = 1 - 1.2 * decay.
    velocity = 0.0f;
    EXPECT_NEAR(SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 0.1f, 1.0f), 0.01726341f, 1e-6f);
    EXPECT_NEAR(velocity, 0.32757886f, 1e-6f);
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndRespectsTheSpeedCap) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    // Ten seconds of frames. The cap allows a reachable change of 20 * 0.3 = 6, less than the
    // initial 10, so it really takes effect at the start.
    for (int frame = 0; frame < 600; ++frame) {
        value = SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f, 20.0f);
        ASSERT_LE(value, 10.0f) << "frame " << frame;
        ASSERT_GE(value, previous) << "frame " << frame;
        ASSERT_LE((value - previous) * 60.0f, 20.0f * 1.001f) << "frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // Fast enough to pass the target in one frame: stops on it.
    velocity = 100.0f;
    // The spring formula alone would land near 15.1 here, so the result must be held at the target
    // and the velocity cleared.
    EXPECT_EQ(SmoothDamp(9.99f, 10.0f, velocity, 0.3f, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    // A paused clock changes nothing.
    velocity = 5.0f;
    EXPECT_EQ(SmoothDamp(3.0f, 10.0f, velocity, 0.3f, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 5.0f);
}

}  // namespace
}  // namespace duel
