/*
 * Works out the kind of a type-erased scalar, tests whether it fits another kind, and turns JSON
 * into one. Conversions between held values go through SharedScalarAs and must be exact, while the
 * JSON reader checks ranges itself and explains each refusal.
 */
#include "platform/shared/SharedScalar.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace duel {

SharedKind SharedScalarKind(const SharedScalar& value) {
    // The indexes follow the order of alternatives in SharedScalar; reordering that variant means
    // changing these cases too.
    switch (value.index()) {
        case 0:
            return SharedKind::Int;
        case 1:
            return SharedKind::Float;
        case 2:
            return SharedKind::Bool;
        default:
            return SharedKind::String;
    }
}

// A double holds every 32-bit integer and every float exactly, so nothing is rounded.
std::optional<double> SharedScalarNumber(const SharedScalar& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (const auto* f = std::get_if<float>(&value)) return *f;
    return std::nullopt;
}

// Runs the real conversion and drops its result, so the two cannot disagree. For Float, 16777216
// fits but 16777217 does not, as a float would round it.
bool SharedScalarFits(SharedKind kind, const SharedScalar& value) {
    switch (kind) {
        case SharedKind::Int:
            return SharedScalarAs<std::int32_t>(value).has_value();
        case SharedKind::Float:
            return SharedScalarAs<float>(value).has_value();
        case SharedKind::Bool:
            return SharedScalarAs<bool>(value).has_value();
        case SharedKind::String:
            return SharedScalarAs<std::string>(value).has_value();
        case SharedKind::Record:
            break;
    }
    return false;
}

// `error` is written only on failure and keeps its old text on success.
std::optional<SharedScalar> SharedScalarFromJson(SharedKind kind, const nlohmann::json& value,
                                                 std::string& error) {
    auto mismatch = [&](std::string_view expected) {
        error = std::string("expected ") + std::string(expected) + ", got " + value.dump();
        return std::nullopt;
    };
    switch (kind) {
        case SharedKind::Int: {
            constexpr auto lo = std::numeric_limits<std::int32_t>::min();
            constexpr auto hi = std::numeric_limits<std::int32_t>::max();
            // Unsigned values are compared as unsigned: read as signed, 18446744073709551615 would
            // become -1 and pass the range test.
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)) {
                return SharedScalar(static_cast<std::int32_t>(value.get<std::uint64_t>()));
            }
            // The library counts unsigned numbers as integers too, so they are excluded here. A
            // number written as 2.0 is neither and is refused.
            if (value.is_number_integer() && !value.is_number_unsigned()) {
                const auto i = value.get<std::int64_t>();
                if (i >= lo && i <= hi) return SharedScalar(static_cast<std::int32_t>(i));
            }
            return mismatch("a 32-bit integer");
        }
        case SharedKind::Float:
            // The range is tested as a double before narrowing, so 1e39 is refused. Precision may
            // be lost, though: 0.1 becomes the nearest float.
            if (value.is_number() && std::abs(value.get<double>()) <=
                                         static_cast<double>(std::numeric_limits<float>::max())) {
                return SharedScalar(static_cast<float>(value.get<double>()));
            }
            return mismatch("a float");
        case SharedKind::Bool:
            if (value.is_boolean()) return SharedScalar(value.get<bool>());
            return mismatch("true or false");
        case SharedKind::String:
            if (value.is_string()) return SharedScalar(value.get<std::string>());
            return mismatch("a string");
        case SharedKind::Record:
            break;
    }
    error = "records cannot be read as a scalar value";
    return std::nullopt;
}

}  // namespace duel
