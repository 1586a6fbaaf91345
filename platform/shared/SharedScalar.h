#pragma once
// SharedScalar: a value of one of the four scalar kinds, for code that creates or
// binds shared vars without knowing their C++ type (the asset loader).

#include "platform/shared/SharedKind.h"

#include <nlohmann/json_fwd.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace duel {

using SharedScalar = std::variant<std::int32_t, float, bool, std::string>;

// `value` as a T: the same kind, or an integer for a float when the float holds it exactly.
template <SharedScalarType T>
std::optional<T> SharedScalarAs(const SharedScalar& value) {
    if (const T* same = std::get_if<T>(&value)) return *same;
    if constexpr (std::same_as<T, float>) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            const float f = static_cast<float>(*i);
            if (static_cast<std::int64_t>(f) == *i) return f;
        }
    }
    return std::nullopt;
}

// The kind of a SharedScalar value.
SharedKind SharedScalarKind(const SharedScalar& value);

// An int or float value as a number; nothing for a bool or a string.
std::optional<double> SharedScalarNumber(const SharedScalar& value);

// True when SharedScalarAs for `kind`'s type would give a value (false for Record).
bool SharedScalarFits(SharedKind kind, const SharedScalar& value);

// A JSON value read as `kind` (a scalar kind): "int" needs a whole number in the
// 32-bit range, "float" any number in the float range, "bool" true or false,
// "string" a JSON string. On mismatch gives nothing and says why in `error`.
std::optional<SharedScalar> SharedScalarFromJson(SharedKind kind, const nlohmann::json& value,
                                                 std::string& error);

}  // namespace duel
