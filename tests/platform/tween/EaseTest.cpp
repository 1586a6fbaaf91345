/*
 * Checks the easing curves through EaseValue, which maps a progress to an eased value, and the
 * conversion between curves and their names. One test pins the exact end points, another compares
 * single values with known results, and a third ties the In, Out and InOut forms of a family
 * together by symmetry, so an error in one form shows even where the value table has no entry. The
 * sampled back curves and the name lookup complete the set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/Ease.h"

namespace duel {
namespace {

// Kept by hand: Linear plus ten families of three. A curve added to Ease has to be added here as
// well, or the end point and name tests will pass without looking at it.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

// Compared without tolerance, so a finished tween lands on its end value with no residue. The
// plain formula is not enough for some curves: InExpo as 2^(10(t - 1)) would give about 0.001 at t
// = 0.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(EaseValue(e, 0.f), 0.f);
        EXPECT_EQ(EaseValue(e, 1.f), 1.f);
        // Outside [0, 1] the progress is clamped.
        EXPECT_EQ(EaseValue(e, -0.5f), 0.f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.f);
    }
}

struct Mid {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, MidValuesMatchTheClassicCurves) {
    // Most InOut values are half the In curve at doubled progress: InOutQuad at 0.25 is 0.25 / 2 =
    // 0.125, and at 0.75 it is 1 - 0.125. Back and elastic differ, because their InOut forms use
    // other constants: half of InBack at 0.5 would be -0.0438, not -0.0997.
    const Mid table[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},  // 1 - cos(pi/4)
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},  // 2^-5
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},  // 1 - sqrt(3/4)
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},  // overshoot 1.70158
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},  // 1.70158 x 1.525
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},  // first fall: 7.5625 t^2
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Mid& m : table) {
        SCOPED_TRACE(std::string(EaseName(m.ease)) + " at " + std::to_string(m.t));
        // The tolerance covers float arithmetic and the expected values, many of which are rounded
        // to seven decimals.
        EXPECT_NEAR(EaseValue(m.ease, m.t), m.expected, 2e-6f);
    }
}

TEST(Ease, OutIsInMirroredAndInOutIsSymmetric) {
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(std::string(EaseName(f[0])));
        // Follows from the symmetry below: at t = 0.5 the curve must equal one minus itself.
        EXPECT_NEAR(EaseValue(f[2], 0.5f), 0.5f, 1e-5f);
        for (float t : {0.1f, 0.33f, 0.6f, 0.9f}) {
            // For example, OutQuad at 0.1 is 1 - 0.9 x 0.9 = 0.19.
            EXPECT_NEAR(EaseValue(f[1], t), 1.f - EaseValue(f[0], 1.f - t), 1e-5f) << "t " << t;
            EXPECT_NEAR(EaseValue(f[2], t), 1.f - EaseValue(f[2], 1.f - t), 1e-5f) << "t " << t;
        }
    }
}

TEST(Ease, BackOvershootsByAboutTenPercent) {
    float lowest = 1.f;
    float highest = 0.f;
    // InBack dips lowest near t = 0.42 and OutBack peaks at the mirrored 0.58; steps of 0.001 come
    // close enough to both for the 1e-3 tolerance.
    for (int i = 1; i < 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.f;
        lowest = std::fmin(lowest, EaseValue(Ease::InBack, t));
        highest = std::fmax(highest, EaseValue(Ease::OutBack, t));
    }
    // The classic constant 1.70158 is picked for a 10 % overshoot.
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
    EXPECT_NEAR(highest, 1.1f, 1e-3f);
}

TEST(Ease, NamesRoundTripAndUnknownNamesGiveNothing) {
    // Also catches two curves sharing a name, since the lookup could return just one of them.
    for (Ease e : kAll) EXPECT_EQ(EaseFromName(EaseName(e)), e);
    EXPECT_EQ(EaseFromName("OutQuad"), Ease::OutQuad);
    // The lookup is case-sensitive.
    EXPECT_FALSE(EaseFromName("outquad").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
}  // namespace duel
