#pragma once
// FieldCodec<T>: how a field of C++ type T is written in JSON. One specialisation
// per type; the loader finds it when a field is registered, so a field of a type
// without a codec does not compile.
//
//   int                  a whole number in the 32-bit range: 3
//   float, double        any number: 0.5, 3
//   bool                 true / false
//   std::string          "text"
//   registered enums     the value's registered name: "Fire"
//   std::vector<X>       an array of X: replaces the whole vector
//   std::map<string, X>  an object {"key": X, ...}: replaces the whole map
//   registered records   an object of the record's fields; fields left out keep
//                        the value the target already holds (its constructor's)
// and, in their own headers: vectors, quaternions (Euler degrees), Color,
// AnimationCurve (MathCodecs.h); Ref<T>, data-asset pointers, TemplateRef,
// SharedRef<T>, SharedVar<T>* (ReferenceCodecs.h); EditorEvent (EventCodec.h).
//
// To make another type loadable, specialise FieldCodec<T> with
//   static std::optional<Binder<T>> Decode(const nlohmann::json&, DecodeContext&);
// For a plain value, derive from ValueCodec<T, FieldCodec<T>> and write
//   static std::optional<T> Read(const nlohmann::json&, DecodeContext&);
// Report faults with ctx.Error(reason) and return nothing.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/assets/Binder.h"
#include "platform/assets/DecodeContext.h"

namespace duel {

namespace codec_detail {
// Registered records and enums, looked up by C++ type when decoding.
std::optional<FieldBinder> DecodeRecord(std::type_index type, const nlohmann::json& value,
                                        DecodeContext& ctx);
std::optional<long long> DecodeEnum(std::type_index type, const nlohmann::json& value,
                                    DecodeContext& ctx);
}  // namespace codec_detail

// Any class type not covered by a specialisation: a registered record.
template <class T, class Enable = void>
struct FieldCodec {
    static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>,
                  "no FieldCodec for this field type: specialise FieldCodec<T> (see FieldCodec.h)");
    static std::optional<Binder<T>> Decode(const nlohmann::json& value, DecodeContext& ctx) {
        auto fields = codec_detail::DecodeRecord(typeid(T), value, ctx);
        if (!fields) return std::nullopt;
        return [bind = std::move(*fields)](T& target, const BindContext& bc) { bind(&target, bc); };
    }
    static constexpr bool kRegisteredRecord = true;
};

namespace codec_detail {
// T has no codec of its own: its values are decoded by DecodeRecord.
template <class T>
concept DecodedAsRecord = FieldCodec<T>::kRegisteredRecord;
}  // namespace codec_detail

// A codec for values that need no tree: decode once, copy on every bind.
template <class T, class Codec>
struct ValueCodec {
    static std::optional<Binder<T>> Decode(const nlohmann::json& value, DecodeContext& ctx) {
        std::optional<T> v = Codec::Read(value, ctx);
        if (!v) return std::nullopt;
        return [v = std::move(*v)](T& target, const BindContext&) { target = v; };
    }
};

template <>
struct FieldCodec<int> : ValueCodec<int, FieldCodec<int>> {
    static std::optional<int> Read(const nlohmann::json& value, DecodeContext& ctx);
};
template <>
struct FieldCodec<float> : ValueCodec<float, FieldCodec<float>> {
    static std::optional<float> Read(const nlohmann::json& value, DecodeContext& ctx);
};
template <>
struct FieldCodec<double> : ValueCodec<double, FieldCodec<double>> {
    static std::optional<double> Read(const nlohmann::json& value, DecodeContext& ctx);
};
template <>
struct FieldCodec<bool> : ValueCodec<bool, FieldCodec<bool>> {
    static std::optional<bool> Read(const nlohmann::json& value, DecodeContext& ctx);
};
template <>
struct FieldCodec<std::string> : ValueCodec<std::string, FieldCodec<std::string>> {
    static std::optional<std::string> Read(const nlohmann::json& value, DecodeContext& ctx);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : ValueCodec<E, FieldCodec<E>> {
    static std::optional<E> Read(const nlohmann::json& value, DecodeContext& ctx) {
        auto v = codec_detail::DecodeEnum(typeid(E), value, ctx);
        if (!v) return std::nullopt;
        return static_cast<E>(*v);
    }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static std::optional<Binder<std::vector<X>>> Decode(const nlohmann::json& value,
                                                        DecodeContext& ctx) {
        if (!value.is_array()) {
            ctx.Error("expected an array, got " + JsonText(value));
            return std::nullopt;
        }
        std::vector<Binder<X>> items;
        items.reserve(value.size());
        bool ok = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            DecodeContext::PathScope scope(ctx, i);
            auto item = FieldCodec<X>::Decode(value[i], ctx);
            if (item)
                items.push_back(std::move(*item));
            else
                ok = false;
        }
        if (!ok) return std::nullopt;
        return [items = std::move(items)](std::vector<X>& target, const BindContext& bc) {
            target.clear();
            target.reserve(items.size());
            for (const Binder<X>& item : items) {
                X x{};
                item(x, bc);
                target.push_back(std::move(x));
            }
        };
    }
};

template <class X>
struct FieldCodec<std::map<std::string, X>> {
    static std::optional<Binder<std::map<std::string, X>>> Decode(const nlohmann::json& value,
                                                                  DecodeContext& ctx) {
        if (!value.is_object()) {
            ctx.Error("expected an object {\"key\": value, ...}, got " + JsonText(value));
            return std::nullopt;
        }
        std::vector<std::pair<std::string, Binder<X>>> items;
        bool ok = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            DecodeContext::PathScope scope(ctx, it.key());
            auto item = FieldCodec<X>::Decode(*it, ctx);
            if (item)
                items.emplace_back(it.key(), std::move(*item));
            else
                ok = false;
        }
        if (!ok) return std::nullopt;
        return [items = std::move(items)](std::map<std::string, X>& target, const BindContext& bc) {
            target.clear();
            for (const auto& [key, item] : items) item(target[key], bc);
        };
    }
};

}  // namespace duel
