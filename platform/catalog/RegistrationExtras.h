#pragma once
// What the catalog adds to a registered type beyond TypeRegistration's Field and
// Method. Internal to the catalog.
//
//   AddDecodedField(reg, "library", &Holder::library, decode)
//       a field decoded by `decode` instead of its type's FieldCodec: a closure the
//       registry owns, so it can carry what one registry was given (the animation
//       library, AnimationCodecs.cpp). `decode` has the shape of a codec's Decode:
//       (const nlohmann::json&, DecodeContext&) -> std::optional<Binder<M>>.
// (Wired calls that are not one member function are TypeRegistration::Call.)
//
// TypeRegistration hands out its TypeInfo read-only, but the registry made it as a
// mutable object it owns, and these add to its lists exactly as Field and Method do
// (with the same name checks). It goes once the asset layer offers such fields.

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/assets/TypeRegistry.h"

namespace duel::catalog_detail {

template <class T>
TypeInfo& MutableInfo(const TypeRegistration<T>& registration) {
    return const_cast<TypeInfo&>(registration.info());
}

template <class T, class M, class Decode>
void AddDecodedField(TypeRegistration<T>& registration, std::string name, M T::*member,
                     Decode decode) {
    TypeInfo& info = MutableInfo(registration);
    if (name == "type" || (info.kind == TypeKind::Component && name == "enabled")) {
        throw std::logic_error("\"" + name + "\" is reserved and cannot be a field of " +
                               info.name);
    }
    if (info.FindField(name))
        throw std::logic_error(info.name + " already has a field \"" + name + "\"");
    FieldInfo field;
    field.name = std::move(name);
    field.decode = [member, decode = std::move(decode)](
                       const nlohmann::json& value,
                       DecodeContext& ctx) -> std::optional<FieldBinder> {
        std::optional<Binder<M>> bind = decode(value, ctx);
        if (!bind) return std::nullopt;
        return [member, bind = std::move(*bind)](void* object, const BindContext& bc) {
            bind(static_cast<T*>(object)->*member, bc);
        };
    };
    info.fields.push_back(std::move(field));
}

// Registers an enum whose values run from 0 to Count - 1 under the names `nameOf` gives.
template <class E, int Count, class NameOf>
void EnumByNames(TypeRegistry& registry, std::string name, NameOf nameOf) {
    [&]<int... I>(std::integer_sequence<int, I...>) {
        registry.Enum<E>(std::move(name), {std::pair<std::string_view, E>{nameOf(static_cast<E>(I)),
                                                                          static_cast<E>(I)}...});
    }
    (std::make_integer_sequence<int, Count>{});
}

}  // namespace duel::catalog_detail
