#pragma once
// Field codecs the engine's types need beyond those of the asset layer
// (FieldCodecs.h), added through its extension point (see FieldCodec.h):
//
//   std::array<X, N>   an array of exactly N values of X: [x0, x1, ...]
//   std::uint32_t      a whole number from 0 to 4294967295 (seeds)
//
// Include this header (before registering) wherever a field of one of these types
// is registered.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/assets/FieldCodecs.h"

namespace duel {

template <class X, std::size_t N>
struct FieldCodec<std::array<X, N>> {
    static std::optional<Binder<std::array<X, N>>> Decode(const nlohmann::json& value,
                                                          DecodeContext& ctx) {
        if (!value.is_array() || value.size() != N) {
            ctx.Error(
                "expected an array of " + std::to_string(N) + " values, got " +
                (value.is_array() ? "one of " + std::to_string(value.size()) : JsonText(value)));
            return std::nullopt;
        }
        std::array<Binder<X>, N> items;
        bool ok = true;
        for (std::size_t i = 0; i < N; ++i) {
            DecodeContext::PathScope scope(ctx, i);
            auto item = FieldCodec<X>::Decode(value[i], ctx);
            if (item)
                items[i] = std::move(*item);
            else
                ok = false;
        }
        if (!ok) return std::nullopt;
        // Items bind into the values held, so a record item keeps the fields the JSON leaves out.
        return [items = std::move(items)](std::array<X, N>& target, const BindContext& bc) {
            for (std::size_t i = 0; i < N; ++i) items[i](target[i], bc);
        };
    }
};

template <>
struct FieldCodec<std::uint32_t> : ValueCodec<std::uint32_t, FieldCodec<std::uint32_t>> {
    static std::optional<std::uint32_t> Read(const nlohmann::json& value, DecodeContext& ctx) {
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
            return static_cast<std::uint32_t>(value.get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            ctx.Error("expected a whole number from 0 to 4294967295, got " + value.dump());
        } else {
            ctx.Error("expected a whole number from 0 to 4294967295, got " + JsonText(value));
        }
        return std::nullopt;
    }
};

}  // namespace duel
