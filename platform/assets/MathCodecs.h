#pragma once
// Codecs of the math types:
//   glm::vec2/3/4     [x, y], [x, y, z], [x, y, z, w]
//   glm::quat         Euler angles in degrees, [x, y, z] (applied z, then x, then y)
//   Color             "#RRGGBB" or "#RRGGBBAA", or [r, g, b] / [r, g, b, a] in 0..1
//   AnimationCurve    an array of keys, each [time, value], [time, value, inTangent,
//                     outTangent] or {"time", "value", "inTangent", "outTangent"};
//                     a tangent may be "inf" or "-inf" (a step)

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/assets/BasicCodecs.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"

namespace duel {

template <>
struct FieldCodec<glm::vec2> : ValueCodec<glm::vec2, FieldCodec<glm::vec2>> {
    static std::optional<glm::vec2> Read(const nlohmann::json& value, DecodeContext& ctx);
};
template <>
struct FieldCodec<glm::vec3> : ValueCodec<glm::vec3, FieldCodec<glm::vec3>> {
    static std::optional<glm::vec3> Read(const nlohmann::json& value, DecodeContext& ctx);
};
template <>
struct FieldCodec<glm::vec4> : ValueCodec<glm::vec4, FieldCodec<glm::vec4>> {
    static std::optional<glm::vec4> Read(const nlohmann::json& value, DecodeContext& ctx);
};
template <>
struct FieldCodec<glm::quat> : ValueCodec<glm::quat, FieldCodec<glm::quat>> {
    static std::optional<glm::quat> Read(const nlohmann::json& value, DecodeContext& ctx);
};
template <>
struct FieldCodec<Color> : ValueCodec<Color, FieldCodec<Color>> {
    static std::optional<Color> Read(const nlohmann::json& value, DecodeContext& ctx);
};
template <>
struct FieldCodec<AnimationCurve> : ValueCodec<AnimationCurve, FieldCodec<AnimationCurve>> {
    static std::optional<AnimationCurve> Read(const nlohmann::json& value, DecodeContext& ctx);
};

}  // namespace duel
