#pragma once
// Codecs of references:
//   Ref<GameObject>, Ref<Transform>, Ref<C>   "@Body/Spine/Head": an object of the
//                     same tree (template or scene); for a component type C the
//                     object must hold one (its first C is taken); null for none
//   const T*          "asset:weapons/revolver": a data asset of record type T (or
//                     of a type registered with T as its base); null for none.
//                     Data assets are read-only: a non-const T* does not compile
//   TemplateRef       "template:bullets/fire"; null for none
//   SharedRef<T>      a constant (T's own JSON) or "var:Name", a SharedVar<T>
//                     (so a text constant cannot start with "var:")
//   SharedVar<T>*     "var:Name"; null for none
//   SharedList<T>*    "list:Name"; null for none

#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/assets/BasicCodecs.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/shared/SharedRef.h"
#include "platform/shared/SharedVarRegistry.h"

namespace duel {

namespace codec_detail {
std::string TypeNameOf(std::type_index type, const DecodeContext& ctx);
// "asset:<id>" of a T (or null); `ok` false after a reported fault.
const void* DecodeAssetPointer(std::type_index type, const nlohmann::json& value,
                               DecodeContext& ctx, bool& ok);
// The name of "var:<name>" ("list:<name>" with `list`); reports and gives nothing otherwise.
std::optional<std::string> ReferenceName(const nlohmann::json& value, bool list,
                                         DecodeContext& ctx);
// The value is a string "var:..." (a reference, not a constant).
bool IsVarReference(const nlohmann::json& value);
// Reports that the var or list `name` is missing or holds something else.
void ReportVarMismatch(const std::string& name, bool list, const std::string& wanted,
                       DecodeContext& ctx);

template <class T>
struct IsSharedVar : std::false_type {};
template <class T>
struct IsSharedVar<SharedVar<T>> : std::true_type {
    using Value = T;
};
template <class T>
struct IsSharedList : std::false_type {};
template <class T>
struct IsSharedList<SharedList<T>> : std::true_type {
    using Value = T;
};

// How a SharedVar<T>'s type is named in messages.
template <class T>
std::string VarTypeName(const DecodeContext& ctx) {
    if constexpr (SharedScalarType<T>) {
        return std::string(SharedKindName(SharedKindOf<T>()));
    } else if constexpr (std::is_pointer_v<T>) {
        return "asset:" + TypeNameOf(typeid(std::remove_cv_t<std::remove_pointer_t<T>>), ctx);
    } else {
        return TypeNameOf(typeid(T), ctx);
    }
}

template <class T>
SharedVar<T>* FindVar(const nlohmann::json& value, DecodeContext& ctx) {
    auto name = ReferenceName(value, false, ctx);
    if (!name) return nullptr;
    if (auto* var = ctx.sources().vars().Find<T>(*name)) return var;
    ReportVarMismatch(*name, false, VarTypeName<T>(ctx), ctx);
    return nullptr;
}

template <class T>
T* PickFrom(GameObject* go) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>)
        return go;
    else if constexpr (std::is_same_v<T, Transform>)
        return &go->transform();
    else
        return go->GetComponent<T>();
}
}  // namespace codec_detail

template <class T>
struct FieldCodec<Ref<T>> {
    static std::optional<Binder<Ref<T>>> Decode(const nlohmann::json& value, DecodeContext& ctx) {
        if (codec_detail::IsNull(value))
            return [](Ref<T>& target, const BindContext&) { target.Reset(); };
        std::optional<ObjectPath> path;
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform> ||
                      std::is_same_v<T, Object>) {
            path = ctx.CheckPath(value);
        } else {
            static_assert(std::is_base_of_v<Component, T>,
                          "Ref fields name game objects, transforms or components");
            path = ctx.CheckPath(
                value, +[](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                codec_detail::TypeNameOf(typeid(T), ctx));
        }
        if (!path) return std::nullopt;
        return [path = std::move(*path)](Ref<T>& target, const BindContext& bc) {
            target = Ref<T>(codec_detail::PickFrom<T>(bc.Resolve(path)));
        };
    }
};

template <>
struct FieldCodec<TemplateRef> : ValueCodec<TemplateRef, FieldCodec<TemplateRef>> {
    static std::optional<TemplateRef> Read(const nlohmann::json& value, DecodeContext& ctx);
};

// Pointers: data assets (const T*), shared vars and shared lists.
template <class P>
struct FieldCodec<P*> : ValueCodec<P*, FieldCodec<P*>> {
    static std::optional<P*> Read(const nlohmann::json& value, DecodeContext& ctx) {
        if constexpr (codec_detail::IsSharedVar<P>::value) {
            using T = typename codec_detail::IsSharedVar<P>::Value;
            if (codec_detail::IsNull(value)) return static_cast<P*>(nullptr);
            auto* var = codec_detail::FindVar<T>(value, ctx);
            if (!var) return std::nullopt;
            return var;
        } else if constexpr (codec_detail::IsSharedList<P>::value) {
            using T = typename codec_detail::IsSharedList<P>::Value;
            if (codec_detail::IsNull(value)) return static_cast<P*>(nullptr);
            auto name = codec_detail::ReferenceName(value, true, ctx);
            if (!name) return std::nullopt;
            if (auto* list = ctx.sources().vars().template FindList<T>(*name)) return list;
            codec_detail::ReportVarMismatch(*name, true, codec_detail::VarTypeName<T>(ctx), ctx);
            return std::nullopt;
        } else {
            static_assert(std::is_const_v<P>, "data assets are read-only: hold them as const T*");
            static_assert(std::is_class_v<P> && !std::is_base_of_v<Object, P>,
                          "pointer fields name data assets; objects of a tree are held by Ref<T>");
            bool ok = true;
            const void* p =
                codec_detail::DecodeAssetPointer(typeid(std::remove_const_t<P>), value, ctx, ok);
            if (!ok) return std::nullopt;
            return static_cast<P*>(p);
        }
    }
};

template <class T>
struct FieldCodec<SharedRef<T>> {
    static std::optional<Binder<SharedRef<T>>> Decode(const nlohmann::json& value,
                                                      DecodeContext& ctx) {
        if (codec_detail::IsVarReference(value)) {
            SharedVar<T>* var = codec_detail::FindVar<T>(value, ctx);
            if (!var) return std::nullopt;
            return [var](SharedRef<T>& target, const BindContext&) { target = SharedRef<T>(*var); };
        }
        auto bind = FieldCodec<T>::Decode(value, ctx);
        if (!bind) return std::nullopt;
        return [bind = std::move(*bind)](SharedRef<T>& target, const BindContext& bc) {
            // A record constant keeps the fields the JSON leaves out.
            T constant = target.HoldsVar() ? T{} : target.Value();
            bind(constant, bc);
            target = SharedRef<T>(std::move(constant));
        };
    }
};

}  // namespace duel
