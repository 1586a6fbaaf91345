/*
 * Turns a tween's progress into eased progress and maps curve names to enum values and back.
 * EaseValue is the way in: it settles both ends itself and passes only values strictly between 0
 * and 1 to Evaluate, which picks one closed formula per curve. The formulas rely on that range, so
 * Evaluate should not be called directly with other input. The name functions share one constant
 * table, and nothing here keeps state between calls.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>

#include "platform/math/Scalar.h"

namespace duel {

namespace {

constexpr float kBack = 1.70158f;
// About 2.5949. InOutBack halves the height of each half-curve, so with plain kBack it would dip
// only about 0.05; the larger constant brings the dip back to about 0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticFreq = 2.0f * kPi / 3.0f;       // period 0.3
constexpr float kElasticFreqInOut = 2.0f * kPi / 4.5f;  // period 0.225 (over 20 t)

// Four parabolas that meet at height 1. Since n is d squared, the first reaches exactly 1 at t =
// 1/d (about 0.364). The later ones are shifted to their own lowest point and raised by 0.75,
// 0.9375 and 0.984375. For t = 0.5 the second applies: t becomes about -0.0455 and the result is
// 0.765625. Changing n, d or an offset alone makes the curve jump at a seam.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Power curves share one shape: In is t^n, Out mirrors it, InOut joins halves.
float Pow(float x, int n) {
    // Starts at x and multiplies n - 1 times, so n must be at least 1; an n of 0 would give x, not
    // 1.
    float p = x;
    for (int i = 1; i < n; ++i) p *= x;
    return p;
}
float InPow(float t, int n) {
    return Pow(t, n);
}
float OutPow(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
float InOutPow(float t, int n) {
    // The factor 2^(n-1) makes both halves meet at 0.5. With n = 3, t = 0.25 gives 4 * 0.015625 =
    // 0.0625, and t = 0.75 gives 1 - 0.125 / 2 = 0.9375, its mirror image.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f) / 2.0f;
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // At t = 0 this would give 2^-10, about 0.001, so the exact 0 comes from EaseValue and
            // not from the formula. OutExpo falls short of 1 by the same amount at t = 1.
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            // The square root needs t within -1 to 1, or the result is NaN. For t = 0.6 it gives 1
            // - 0.8 = 0.2.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f
                       ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                       : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBack:
            // Negative while t is below kBack / (kBack + 1), about 0.63, with its lowest value of
            // about -0.1 near t = 0.42. Setters must therefore cope with values before the start.
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // u runs from 0 to 2. The second half uses u - 2, which runs from -1 to 0, and both
            // halves give 0.5 at u = 1.
            const float u = 2.0f * t;
            return t < 0.5f ? u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f
                            : ((u - 2.0f) * (u - 2.0f) *
                                   ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) +
                               2.0f) /
                                  2.0f;
        }
        case Ease::InElastic:
            // The shift of 10.75 places a sine peak at the end: at t = 1 the angle is -0.75 *
            // kElasticFreq, a quarter turn back, so the result is 1.
            return -std::pow(2.0f, 10.0f * t - 10.0f) *
                   std::sin((10.0f * t - 10.75f) * kElasticFreq);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticFreq) + 1.0f;
        case Ease::InOutElastic: {
            // Both halves share this sine. At t = 0.5 the angle is -1.125 * kElasticFreqInOut, a
            // quarter turn back, so s is -1 and either branch gives 0.5.
            const float s = std::sin((20.0f * t - 11.125f) * kElasticFreqInOut);
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                            : std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a full bounce at double speed and half height. For t = 0.25 the
            // result is (1 - OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only for a value outside the enum, which then behaves as Linear.
    return t;
}

struct Named {
    Ease ease;
    std::string_view name;
};
// Serves both lookups. Keep the size equal to the number of entries: a larger size would add
// entries with an empty name that map to Linear, and a smaller one does not compile.
constexpr std::array<Named, 31> kNames{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

// The first test is written as a negation so that NaN also gives 0 and never reaches Evaluate.
float EaseValue(Ease ease, float t) {
    // Pinned ends: several closed forms (Expo, Elastic, Back in float) miss 0 and 1
    // by a rounding error, and a tween must land exactly on its end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Evaluate(ease, t);
}

// A value missing from the table reads as "Linear", matching what Evaluate does with it. The view
// points at a string literal, so it stays valid for the whole run.
std::string_view EaseName(Ease ease) {
    for (const Named& n : kNames) {
        if (n.ease == ease) return n.name;
    }
    return "Linear";
}

// Case counts: "OutQuad" is found, "outquad" is not. The caller decides what an unknown name
// means.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const Named& n : kNames) {
        if (n.name == name) return n.ease;
    }
    return std::nullopt;
}

}  // namespace duel
