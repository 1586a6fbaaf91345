#pragma once
// The shared vars and lists that data may make of a registered record type T
// ("kind": "T" or "asset:T"): TypeInfo::makeVar and makeList. A record's fields and
// asset references decode through the registry's type-erased decoders, so that a
// record's registration compiles little beyond the var and list types themselves.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/assets/BasicCodecs.h"
#include "platform/assets/ReferenceCodecs.h"
#include "platform/shared/SharedVarRegistry.h"

namespace duel::var_detail {

// The items of the array `items` as records of `type`, or as references to data
// assets of that type, decoded as FieldCodec<std::vector<T>> and
// FieldCodec<std::vector<const T*>> decode them; nothing after a reported fault.
std::optional<std::vector<FieldBinder>> DecodeRecordItems(std::type_index type,
                                                          const nlohmann::json& items,
                                                          DecodeContext& ctx);
std::optional<std::vector<const void*>> DecodeAssetItems(std::type_index type,
                                                         const nlohmann::json& items,
                                                         DecodeContext& ctx);

// A shared list named `name` of the items decoded from `items`; null on a fault (reported).
template <class T>
SharedListBase* MakeList(const nlohmann::json& items, std::string name, DecodeContext& ctx) {
    auto bind = FieldCodec<std::vector<T>>::Decode(items, ctx);
    if (!bind) return nullptr;
    std::vector<T> values;
    (*bind)(values, BindContext{});
    SharedList<T>& list = ctx.sources().vars().AddList<T>(std::move(name));
    for (auto&& v : values) list.Add(T(std::move(v)));
    return &list;
}

template <class T>
SharedVarBase* MakeRecordVar(const nlohmann::json& value, std::string name, bool pointer,
                             DecodeContext& ctx) {
    SharedVarRegistry& vars = ctx.sources().vars();
    if (pointer) {
        bool ok = true;
        const void* p = codec_detail::DecodeAssetPointer(typeid(T), value, ctx, ok);
        if (!ok) return nullptr;
        return &vars.Add<const T*>(std::move(name), static_cast<const T*>(p));
    }
    if constexpr (codec_detail::DecodedAsRecord<T>) {
        auto fields = codec_detail::DecodeRecord(typeid(T), value, ctx);
        if (!fields) return nullptr;
        T v{};
        (*fields)(&v, BindContext{});
        return &vars.Add<T>(std::move(name), std::move(v));
    } else {
        auto bind = FieldCodec<T>::Decode(value, ctx);
        if (!bind) return nullptr;
        T v{};
        (*bind)(v, BindContext{});
        return &vars.Add<T>(std::move(name), std::move(v));
    }
}

template <class T>
SharedListBase* MakeRecordList(const nlohmann::json& items, std::string name, bool pointer,
                               DecodeContext& ctx) {
    SharedVarRegistry& vars = ctx.sources().vars();
    if (pointer) {
        auto assets = DecodeAssetItems(typeid(T), items, ctx);
        if (!assets) return nullptr;
        SharedList<const T*>& list = vars.AddList<const T*>(std::move(name));
        for (const void* p : *assets) list.Add(static_cast<const T*>(p));
        return &list;
    }
    if constexpr (codec_detail::DecodedAsRecord<T>) {
        auto records = DecodeRecordItems(typeid(T), items, ctx);
        if (!records) return nullptr;
        std::vector<T> values;
        values.reserve(records->size());
        for (const FieldBinder& record : *records) {
            T x{};
            record(&x, BindContext{});
            values.push_back(std::move(x));
        }
        SharedList<T>& list = vars.AddList<T>(std::move(name));
        for (auto&& v : values) list.Add(T(std::move(v)));
        return &list;
    } else {
        return MakeList<T>(items, std::move(name), ctx);
    }
}

}  // namespace duel::var_detail
