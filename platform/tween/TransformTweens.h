#pragma once
// Tweens of a Transform, each bound to the transform as its target (they die with
// its game object) and made in the World of that object. Start values are read
// when the tween starts (after its delay). Durations in seconds (or speeds, with
// SetSpeedBased: units or degrees per second). Angles in degrees.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

namespace duel {

class Transform;

// World position, local position, local scale.
Tween TweenMove(Transform& transform, const glm::vec3& to, float duration);
Tween TweenLocalMove(Transform& transform, const glm::vec3& to, float duration);
Tween TweenScale(Transform& transform, const glm::vec3& to, float duration);
Tween TweenScale(Transform& transform, float to, float duration);

// World or local rotation, along the shorter arc.
Tween TweenRotate(Transform& transform, const glm::quat& to, float duration);
Tween TweenLocalRotate(Transform& transform, const glm::quat& to, float duration);

// Turns by Euler angles (applied z, x, y as Euler() does) about the transform's
// own axes: at progress u the local rotation is start * Euler(degrees * u), so a
// turn of 360 about y spins once round (the shorter arc would not move at all).
Tween TweenRotateBy(Transform& transform, const glm::vec3& eulerDegrees, float duration);

// Turns about `up` only (world axes) until the forward, flattened onto the plane
// across `up`, points at `worldPoint` flattened likewise; pitch and roll are kept.
// The point is where it is at creation; the turn is worked out when the tween
// starts. A point straight above or below leaves the rotation unchanged.
Tween TweenLookAt(Transform& transform, const glm::vec3& worldPoint, float duration,
                  const glm::vec3& up = kWorldUp);

// A punch of the local scale: the scale swings away from its start by up to
// `punch` and settles back on the start exactly at the end.
//
// The motion, at progress u from 0 to 1 (the tween's ease shapes u; this helper
// sets Linear):
//     scale(u) = start + punch * wave(u) * (1 - u)
//     wave(u)  = sin(pi * n * u), times `elasticity` where it is negative
// with n = max(1, vibrato) swings: the first swing goes out along `punch`, the
// next back through the start to the opposite side, and so on; each swing is
// smaller than the last under the linear decay (1 - u), which is exactly zero at
// the end, so the last value written is exactly the start. `elasticity` (0 to 1)
// scales the swings to the opposite side: 1 swings as far back as out, 0 only
// ever overshoots outwards and returns to the start in between.
Tween TweenPunchScale(Transform& transform, const glm::vec3& punch, float duration,
                      int vibrato = 10, float elasticity = 1.f);

}  // namespace duel
