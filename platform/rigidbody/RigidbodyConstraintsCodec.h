#pragma once
// How a RigidbodyConstraints field is written in JSON: one flag name ("None",
// "FreezePositionX" ... "FreezeRotationZ", "FreezePosition", "FreezeRotation",
// "FreezeAll"), an array of them (combined), or the flags' integer value. Include this
// header wherever a field of that type is registered.

#include "platform/assets/FieldCodec.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace duel {

template <>
struct FieldCodec<RigidbodyConstraints>
    : ValueCodec<RigidbodyConstraints, FieldCodec<RigidbodyConstraints>> {
    static std::optional<RigidbodyConstraints> Read(const nlohmann::json& value,
                                                    DecodeContext& ctx);
};

}  // namespace duel
