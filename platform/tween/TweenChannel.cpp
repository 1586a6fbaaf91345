/*
 * Reads, blends and writes the values that tweens drive. Capture must come first, since it fills
 * the start (and for some kinds the end) that Apply and Distance work from; Apply can then run for
 * any eased progress. Each of the three visits the channel's variant and picks the code for the
 * kind it holds, and plain values go on to the Blend or Gap overload for their type. Channels that
 * follow a transform skip reading and writing once it is gone.
 */
#include "platform/tween/TweenChannel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"

namespace duel {

namespace {

// Joins several lambdas into one callable, so that std::visit chooses among them by the type held.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

template <class T>
T Blend(const T& a, const T& b, float t) {
    // Not clamped, so overshooting curves work: from 0 to 10 at t = 1.1 gives 11.
    return a + (b - a) * t;
}
int Blend(int a, int b, float t) {
    // Blends as float and rounds at the end: from 0 to 10 at t = 0.26 gives 2.6, written as 3.
    return RoundToInt(LerpUnclamped(static_cast<float>(a), static_cast<float>(b), t));
}
Color Blend(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, t);
}
glm::quat Blend(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, t);
}

float Gap(float a, float b) {
    return std::fabs(b - a);
}
float Gap(int a, int b) {
    // Converts before subtracting, since the difference of two far-apart ints can overflow int.
    return std::fabs(static_cast<float>(b) - static_cast<float>(a));
}
template <int N>
float Gap(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    // Straight-line length, so a speed counts along the path: from (0, 0) to (3, 4) is 5.
    return glm::length(b - a);
}
float Gap(const Color& a, const Color& b) {
    return glm::length(glm::vec4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
}
float Gap(const glm::quat& a, const glm::quat& b) {
    return Angle(a, b);
}

// The look-at end: the start turned about `up` by the angle between the flat
// forward and the flat direction to the point, which keeps pitch and roll.
glm::quat YawTowards(const glm::quat& start, const glm::vec3& from, const glm::vec3& point,
                     const glm::vec3& up) {
    const glm::vec3 toPoint = ProjectOnPlane(point - from, up);
    // A point in line with `up`, or at the transform itself, has no flat direction to turn to.
    if (glm::length(toPoint) < 1e-6f) return start;
    const glm::vec3 forward = ProjectOnPlane(Forward(start), up);
    // With no flat forward there is no angle to measure, so the rotation is built anew from the
    // direction; this is the one case where pitch and roll are not kept.
    if (glm::length(forward) < 1e-6f)
        return LookRotation(toPoint, up);  // facing straight up or down
    // Multiplying on the left turns about the world axis `up`; on the right it would turn about
    // the object's own tilted axis.
    return AngleAxis(SignedAngle(forward, toPoint, up), up) * start;
}

// Punch offset at progress u: `swings` half-waves away from the start, first
// along the punch, then alternately back (scaled by elasticity), under a linear
// decay that reaches exactly zero at u = 1.
glm::vec3 PunchOffset(const PunchScaleChannel& p, float u) {
    // An overshooting ease would otherwise make the decay negative. With vibrato 2 and elasticity
    // 0.5, u = 0.25 gives 0.75 of the punch and u = 0.75 gives -1 * 0.5 * 0.25 = -0.125 of it.
    u = Clamp01(u);
    const float swings = static_cast<float>(std::max(1, p.vibrato));
    float wave = std::sin(kPi * swings * u);
    if (wave < 0.f) wave *= Clamp01(p.elasticity);
    return p.punch * (wave * (1.f - u));
}

}  // namespace

void Capture(TweenChannel& channel, bool from) {
    std::visit(Overload{
                   [](std::monostate&) {},
                   [from](auto& v) requires requires { v.get;
}
{
    if (!v.get) return;
    if (from) {
        // Swaps in one step: with an end of 5 and a getter reading 2, start becomes 5 and end 2. A
        // second call would take that 2 as the start.
        v.start = std::exchange(v.end, v.get());
    } else {
        v.start = v.get();
    }
}
,
    [](RotateByChannel& r) {
        if (Transform* t = r.transform.Get()) r.start = t->localRotation();
    },
    [](LookAtChannel& l) {
        if (Transform* t = l.transform.Get()) {
            // The start must be read first, because the end is worked out from it.
            l.start = t->rotation();
            l.end = YawTowards(l.start, t->position(), l.point, l.up);
        }
    },
    [](PunchScaleChannel& p) {
        if (Transform* t = p.transform.Get()) p.start = t->localScale();
    },
}  // namespace duel
,
               channel.value);
}

void Apply(TweenChannel& channel, float eased) {
    std::visit(Overload{
                   [](std::monostate&) {},
                   [eased](auto& v) requires requires { v.set;
}
{
    if (v.set) v.set(Blend(v.start, v.end, eased));
}
,
    [eased](RotateByChannel& r) {
        // The angles are scaled before they become a rotation, so 720 degrees at 0.5 is one full
        // turn. Multiplying on the right makes it a turn about the object's own axes.
        if (Transform* t = r.transform.Get())
            t->SetLocalRotation(r.start * Euler(r.degrees * eased));
    },
    [eased](LookAtChannel& l) {
        if (Transform* t = l.transform.Get()) t->SetRotation(SlerpUnclamped(l.start, l.end, eased));
    },
    [eased](PunchScaleChannel& p) {
        if (Transform* t = p.transform.Get()) t->SetLocalScale(p.start + PunchOffset(p, eased));
    },
},
               channel.value);
}

// For a turn by angles this is the length of the angle vector: (0, 360, 0) gives 360, which takes
// 4 seconds at a speed of 90. For a punch it is the length of the punch, not the path swung.
float Distance(const TweenChannel& channel) {
    return std::visit(Overload{
                          [](const std::monostate&) {
        return 0.f; },
                          [](const auto& v) requires requires { v.get;
}
{ return Gap(v.start, v.end); }
, [](const RotateByChannel& r) { return glm::length(r.degrees); },
    [](const LookAtChannel& l) { return Angle(l.start, l.end); },
    [](const PunchScaleChannel& p) { return glm::length(p.punch); },
},
                      channel.value);
}

bool HasValue(const TweenChannel& channel) {
    // The empty alternative comes first in the variant, so a default-made channel has no value.
    return !std::holds_alternative<std::monostate>(channel.value);
}

}  // namespace duel
