/*
 * Turns JSON into field values in two phases: Decode checks a value once and reports faults
 * through the DecodeContext, and the binder it returns writes the result into a target as often as
 * needed. The field's C++ type picks the codec at compile time. Numbers, bools, strings and enums
 * go through ValueCodec, vectors and string-keyed maps recurse into the codec of their element
 * type, and other class types are looked up as registered records. An empty optional means
 * decoding failed, and containers pass that failure upwards, so a binder exists only when
 * everything below it decoded.
 */
#pragma once
// The codecs of plain values, enums, records and containers (FieldCodec.h tells how
// each is written). They read JSON only through the functions declared here, so
// that TypeRegistry.h, which every registration file includes, needs only the JSON
// library's declarations; a codec of your own includes FieldCodec.h instead.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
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

bool IsNull(const nlohmann::json& value);
bool IsArray(const nlohmann::json& value);
bool IsObject(const nlohmann::json& value);
// An array's size and items.
std::size_t ArraySize(const nlohmann::json& array);
const nlohmann::json& ArrayItem(const nlohmann::json& array, std::size_t index);
// Calls `each(state, key, member)` for every member of `object`, in key order.
using MemberVisit = void (*)(void* state, const std::string& key, const nlohmann::json& member);
void ForEachMember(const nlohmann::json& object, MemberVisit each, void* state);
// Wraps a callable for the plain function pointer above: its address travels as `state`, and a
// captureless lambda casts it back to F. The callable is taken by non-const reference, so callers
// pass a named object, not a temporary.
template <class F>
void ForEachMember(const nlohmann::json& object, F& each) {
    ForEachMember(
        object,
        [](void* state, const std::string& key, const nlohmann::json& member) {
            (*static_cast<F*>(state))(key, member);
        },
        &each);
}
}  // namespace codec_detail

// Any class type not covered by a specialisation: a registered record.
template <class T, class Enable = void>
struct FieldCodec {
    // A type without a specialisation, such as a pointer or `short`, lands here and stops the
    // build with this message. Enums don't, as the enable_if specialisation takes them.
    static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>,
                  "no FieldCodec for this field type: specialise FieldCodec<T> (see FieldCodec.h)");
    static std::optional<Binder<T>> Decode(const nlohmann::json& value, DecodeContext& ctx) {
        auto fields = codec_detail::DecodeRecord(typeid(T), value, ctx);
        if (!fields) return std::nullopt;
        // The record binder takes a void*, so the address must be that of exactly T, the type
        // whose typeid was used for the lookup.
        return [bind = std::move(*fields)](T& target, const BindContext& bc) { bind(&target, bc); };
    }
    // Only this primary template has the marker. For a specialised codec without it,
    // DecodedAsRecord is simply false.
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
    // Codec is the class deriving from ValueCodec, so Read is found statically, without a virtual
    // call.
    static std::optional<Binder<T>> Decode(const nlohmann::json& value, DecodeContext& ctx) {
        std::optional<T> v = Codec::Read(value, ctx);
        if (!v) return std::nullopt;
        // The binder keeps its own copy and assigns from it, so one bind can't change what the
        // next one writes.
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

// Decodes each item to its own binder. An empty array is valid and yields a binder that empties
// the target.
template <class X>
struct FieldCodec<std::vector<X>> {
    static std::optional<Binder<std::vector<X>>> Decode(const nlohmann::json& value,
                                                        DecodeContext& ctx) {
        if (!codec_detail::IsArray(value)) {
            ctx.Error("expected an array, got " + JsonText(value));
            return std::nullopt;
        }
        const std::size_t size = codec_detail::ArraySize(value);
        std::vector<Binder<X>> items;
        items.reserve(size);
        // A bad item doesn't end the loop: if items 1 and 3 of four fail, both get decoded and can
        // report their faults in the same load, and only then is the whole array refused.
        bool ok = true;
        for (std::size_t i = 0; i < size; ++i) {
            // Lives for one iteration, so faults inside the item carry its index in their path.
            DecodeContext::PathScope scope(ctx, i);
            auto item = FieldCodec<X>::Decode(codec_detail::ArrayItem(value, i), ctx);
            if (item)
                items.push_back(std::move(*item));
            else
                ok = false;
        }
        if (!ok) return std::nullopt;
        return [items = std::move(items)](std::vector<X>& target, const BindContext& bc) {
            // The array replaces what the target held, including defaults set by its constructor;
            // nothing is appended.
            target.clear();
            target.reserve(items.size());
            for (const Binder<X>& item : items) {
                // Each element starts value-initialised, so whatever its binder leaves unwritten
                // keeps X's defaults. Binding a local also suits vector<bool>, whose elements
                // can't be bound to a bool&.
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
        if (!codec_detail::IsObject(value)) {
            ctx.Error("expected an object {\"key\": value, ...}, got " + JsonText(value));
            return std::nullopt;
        }
        std::vector<std::pair<std::string, Binder<X>>> items;
        bool ok = true;
        // Handles one member; like the vector codec, it notes a failure and lets the remaining
        // members be decoded.
        auto each = [&](const std::string& key, const nlohmann::json& member) {
            DecodeContext::PathScope scope(ctx, key);
            auto item = FieldCodec<X>::Decode(member, ctx);
            if (item)
                items.emplace_back(key, std::move(*item));
            else
                ok = false;
        };
        codec_detail::ForEachMember(value, each);
        if (!ok) return std::nullopt;
        return [items = std::move(items)](std::map<std::string, X>& target, const BindContext& bc) {
            target.clear();
            // After the clear, target[key] creates a default X, which the binder then fills in
            // place.
            for (const auto& [key, item] : items) item(target[key], bc);
        };
    }
};

}  // namespace duel
