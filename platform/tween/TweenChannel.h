#pragma once
// Internal to the tween module: what a value tween writes. Each kind knows how to
// read its start (Capture), write the value at an eased progress (Apply) and
// measure the distance a speed-based tween covers (Distance).

#include <functional>
#include <variant>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"

namespace duel {

template <class T>
struct ValueChannel {
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end{};
};

// Rotation by Euler angles (degrees) about the transform's own axes, in local
// space: at progress u the local rotation is start * Euler(degrees * u), so turns
// of more than half a circle keep their direction and size.
struct RotateByChannel {
    Ref<Transform> transform;
    glm::quat start{1.f, 0.f, 0.f, 0.f};
    glm::vec3 degrees{0.f};
};

// Turn about `up` only, until the forward faces `point` (world rotation).
struct LookAtChannel {
    Ref<Transform> transform;
    glm::vec3 point{0.f};
    glm::vec3 up{0.f, 1.f, 0.f};
    glm::quat start{1.f, 0.f, 0.f, 0.f};
    glm::quat end{1.f, 0.f, 0.f, 0.f};
};

// The local scale swings about its start and settles on it (TransformTweens.h).
struct PunchScaleChannel {
    Ref<Transform> transform;
    glm::vec3 punch{0.f};
    int vibrato = 10;
    float elasticity = 1.f;
    glm::vec3 start{1.f};
};

struct TweenChannel {
    std::variant<std::monostate, ValueChannel<float>, ValueChannel<int>, ValueChannel<glm::vec2>,
                 ValueChannel<glm::vec3>, ValueChannel<glm::vec4>, ValueChannel<Color>,
                 ValueChannel<glm::quat>, RotateByChannel, LookAtChannel, PunchScaleChannel>
        value;
};

// Reads the start values; with `from`, the given end becomes the start and the
// value read becomes the end (kinds without an end value ignore it).
void Capture(TweenChannel& channel, bool from);
// Writes the value at eased progress `eased` (0 = start, 1 = end; may overshoot).
void Apply(TweenChannel& channel, float eased);
// Distance from start to end, for speed-based tweens (after Capture).
float Distance(const TweenChannel& channel);
// Whether the channel writes a value at all (a delayed call or a sequence does not).
bool HasValue(const TweenChannel& channel);

}  // namespace duel
