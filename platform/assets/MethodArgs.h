#pragma once
// How the argument of a registered method is taken from an EventArg: int, float,
// bool, text (std::string by value or const&, or std::string_view), or a pointer
// to an object (a GameObject, a Transform, any component type, or Object). An
// object argument given as a game object hands the method its component of the
// wanted type (or its transform).

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/assets/TypeInfo.h"
#include "platform/core/GameObject.h"
#include "platform/events/EventArg.h"

namespace duel::method_detail {

// `object` as a P: itself, its game object, its transform, or its game object's P.
template <class P>
P* ObjectAs(Object* object) {
    if (!object) return nullptr;
    if constexpr (std::is_same_v<P, Object>) {
        return object;
    } else if constexpr (std::is_same_v<P, GameObject>) {
        if (auto* g = dynamic_cast<GameObject*>(object)) return g;
        if (auto* c = dynamic_cast<Component*>(object)) return &c->gameObject();
        if (auto* t = dynamic_cast<Transform*>(object)) return &t->gameObject();
        return nullptr;
    } else if constexpr (std::is_same_v<P, Transform>) {
        GameObject* g = ObjectAs<GameObject>(object);
        return g ? &g->transform() : nullptr;
    } else {
        static_assert(std::is_base_of_v<Component, P>,
                      "object arguments are game objects, transforms or components");
        if (auto* p = dynamic_cast<P*>(object)) return p;
        GameObject* g = ObjectAs<GameObject>(object);
        return g ? g->GetComponent<P>() : nullptr;
    }
}

template <class A, class Enable = void>
struct Arg {
    static_assert(sizeof(A) == 0,
                  "method arguments are int, float, bool, text or a pointer to an object");
};

template <>
struct Arg<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static std::optional<int> From(const EventArg& a) {
        if (auto* i = std::get_if<int>(&a)) return *i;
        return std::nullopt;
    }
};
template <>
struct Arg<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static std::optional<float> From(const EventArg& a) {
        if (auto* f = std::get_if<float>(&a)) return *f;
        if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        return std::nullopt;
    }
};
template <>
struct Arg<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static std::optional<bool> From(const EventArg& a) {
        if (auto* b = std::get_if<bool>(&a)) return *b;
        return std::nullopt;
    }
};
template <>
struct Arg<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::optional<std::string> From(const EventArg& a) {
        if (auto* s = std::get_if<std::string>(&a)) return *s;
        return std::nullopt;
    }
};
template <>
struct Arg<std::string_view> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::optional<std::string_view> From(const EventArg& a) {
        if (auto* s = std::get_if<std::string>(&a)) return std::string_view(*s);
        return std::nullopt;
    }
};
template <class P>
struct Arg<P*, std::enable_if_t<std::is_base_of_v<Object, P>>> {
    static constexpr ArgKind kind = ArgKind::Object;
    static std::optional<P*> From(const EventArg& a) {
        if (std::holds_alternative<std::monostate>(a)) return static_cast<P*>(nullptr);
        if (auto* r = std::get_if<Ref<Object>>(&a)) return ObjectAs<P>(r->Get());
        return std::nullopt;
    }
    static bool (*Test())(const Component&) {
        if constexpr (std::is_base_of_v<Component, P>) {
            return +[](const Component& c) { return dynamic_cast<const P*>(&c) != nullptr; };
        } else {
            return nullptr;
        }
    }
};

}  // namespace duel::method_detail
