/*
 * Decodes a RigidbodyConstraints field from JSON. Read tries an integer first, then an array of
 * names, and hands whatever is left to ReadName as a single name. A value that does not fit is
 * reported to the decode context and yields no result, so a partly valid value is never returned.
 */
#include "platform/rigidbody/RigidbodyConstraintsCodec.h"

#include <array>
#include <string_view>
#include <utility>

namespace duel {

namespace {

// Serves both the lookup and the list of names in the error text, so a new flag name is added only
// here, with the array size raised to match.
constexpr std::array<std::pair<std::string_view, RigidbodyConstraints>, 10> kNames{{
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
}};

// Names must match exactly, including case. A value that is not a string ends in the same error,
// which also rules out numbers or arrays nested inside an array.
std::optional<RigidbodyConstraints> ReadName(const nlohmann::json& value, DecodeContext& ctx) {
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        for (const auto& [n, flags] : kNames) {
            if (n == name) return flags;
        }
    }
    std::string known;
    for (const auto& [n, flags] : kNames) known += (known.empty() ? "" : ", ") + std::string(n);
    ctx.Error("expected a constraint name (" + known + "), got " + JsonText(value));
    return std::nullopt;
}

}  // namespace

std::optional<RigidbodyConstraints> FieldCodec<RigidbodyConstraints>::Read(
    const nlohmann::json& value, DecodeContext& ctx) {
    constexpr auto kAll = static_cast<std::uint32_t>(RigidbodyConstraints::FreezeAll);
    if (value.is_number_integer()) {
        const auto bits = value.get<long long>();
        // The sign is tested before the cast to unsigned. With the mask at 126, 6 (2 + 4) passes,
        // while 1 and 128 each have a bit outside it and are refused.
        if (bits < 0 ||
            (static_cast<unsigned long long>(bits) & ~static_cast<unsigned long long>(kAll)) != 0) {
            ctx.Error("constraint flags are a combination of the bits 2 to 64 (0 to 126), got " +
                      JsonText(value));
            return std::nullopt;
        }
        return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(bits));
    }
    if (value.is_array()) {
        RigidbodyConstraints all = RigidbodyConstraints::None;
        bool ok = true;
        // The loop goes on after a bad entry so that one load reports them all, each under its own
        // index. An empty array gives None.
        for (std::size_t i = 0; i < value.size(); ++i) {
            DecodeContext::PathScope scope(ctx, i);
            if (auto flags = ReadName(value[i], ctx)) {
                all = all | *flags;
            } else {
                ok = false;
            }
        }
        if (!ok) return std::nullopt;
        return all;
    }
    return ReadName(value, ctx);
}

}  // namespace duel
