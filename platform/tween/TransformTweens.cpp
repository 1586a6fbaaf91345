/*
 * Builds tweens that move, scale and turn a Transform. Each function fills a TweenChannel with
 * what to write and hands it to the TweenManager of the transform's own world, with the transform
 * as target. Plain start-to-end tweens go through Make with a getter and a setter, while the
 * turning and punch tweens fill a channel kind of their own. Start values set here are
 * placeholders, which Capture in TweenChannel.cpp replaces.
 */
#include "platform/tween/TransformTweens.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/TweenChannel.h"
#include "platform/tween/TweenManager.h"

namespace duel {

namespace {

TweenManager& ManagerOf(Transform& transform) {
    return transform.gameObject().world().Get<TweenManager>();
}

// The getter and setter hold a Ref (it fits std::function's inline buffer: no
// allocation) and do nothing once the transform is gone.
template <class T, class Get, class Set>
Tween Make(Transform& transform, const T& to, float duration, Get get, Set set) {
    // Both lambdas copy this Ref rather than the reference parameter, which could dangle once the
    // transform is destroyed.
    const Ref<Transform> ref(&transform);
    TweenChannel channel;
    // The fields go in the order get, set, start, end. T comes from `to`, so it must be one of the
    // value types listed in TweenChannel's variant.
    channel.value = ValueChannel<T>{[ref, get] {
                                        const Transform* t = ref.Get();
                                        return t ? get(*t) : T{};
                                    },
                                    [ref, set](T v) {
                                        if (Transform* t = ref.Get()) set(*t, v);
                                    },
                                    T{}, to};
    return ManagerOf(transform).CreateTween(std::move(channel), duration, &transform);
}

}  // namespace

Tween TweenMove(Transform& transform, const glm::vec3& to, float duration) {
    return Make(
        transform, to, duration, [](const Transform& t) { return t.position(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); });
}

Tween TweenLocalMove(Transform& transform, const glm::vec3& to, float duration) {
    return Make(
        transform, to, duration, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); });
}

Tween TweenScale(Transform& transform, const glm::vec3& to, float duration) {
    return Make(
        transform, to, duration, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); });
}

Tween TweenScale(Transform& transform, float to, float duration) {
    // Uniform scale: 2 becomes (2, 2, 2).
    return TweenScale(transform, glm::vec3(to), duration);
}

Tween TweenRotate(Transform& transform, const glm::quat& to, float duration) {
    return Make(
        transform, to, duration, [](const Transform& t) { return t.rotation(); },
        [](Transform& t, const glm::quat& q) { t.SetRotation(q); });
}

Tween TweenLocalRotate(Transform& transform, const glm::quat& to, float duration) {
    return Make(
        transform, to, duration, [](const Transform& t) { return t.localRotation(); },
        [](Transform& t, const glm::quat& q) { t.SetLocalRotation(q); });
}

Tween TweenRotateBy(Transform& transform, const glm::vec3& eulerDegrees, float duration) {
    TweenChannel channel;
    // The turn is kept as angles because a quaternion cannot tell 360 degrees from none. The
    // identity rotation only fills the start field.
    channel.value =
        RotateByChannel{Ref<Transform>(&transform), glm::quat(1.f, 0.f, 0.f, 0.f), eulerDegrees};
    return ManagerOf(transform).CreateTween(std::move(channel), duration, &transform);
}

Tween TweenLookAt(Transform& transform, const glm::vec3& worldPoint, float duration,
                  const glm::vec3& up) {
    TweenChannel channel;
    // Both identity rotations are placeholders. The end depends on where the transform is and
    // faces when the tween starts, so it cannot be worked out here.
    channel.value = LookAtChannel{Ref<Transform>(&transform), worldPoint, up,
                                  glm::quat(1.f, 0.f, 0.f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f)};
    return ManagerOf(transform).CreateTween(std::move(channel), duration, &transform);
}

Tween TweenPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
    TweenChannel channel;
    channel.value = PunchScaleChannel{Ref<Transform>(&transform), punch, vibrato, elasticity,
                                      transform.localScale()};
    // Linear replaces the default OutQuad, which would be at 0.75 by half time and so squeeze 7.5
    // of 10 swings into the first half. The caller can still chain another SetEase on the returned
    // handle.
    return ManagerOf(transform)
        .CreateTween(std::move(channel), duration, &transform)
        .SetEase(Ease::Linear);
}

}  // namespace duel
