#pragma once
// TypeRegistry: every type the data can name, registered once by the program (or
// a test) before the assets load: components, data records, enums.
//
//   registry.Component<SendGameEvent>("SendGameEvent")
//       .Field("eventName", &SendGameEvent::eventName)
//       .Method("DoSendEvent", &SendGameEvent::DoSendEvent);
//   registry.Record<WeaponAsset>("WeaponAsset").Field("shootSfx", &WeaponAsset::shootSfx);
//   registry.Enum<StageKind>("StageKind", {{"Regular", StageKind::Regular}, {"Boss",
//   StageKind::Boss}});
//
// Components are made with MakeComponent<T>() (abstract ones are registered for
// their fields and methods only); records need a default constructor. The
// constructor's values are the defaults: a field that the JSON leaves out keeps
// it. A field's C++ type needs a FieldCodec (FieldCodecs.h lists them).
// Base<B>() makes the fields and methods of a registered base B available on T;
// every component has the base "Component" (method SetEnabled(bool)), and the
// type "GameObject" (method SetActive(bool)) names an object itself as the
// target of a wired event call.
//
// Methods take no argument or one int, float, bool, text or object pointer
// (MethodArgs.h); their result is ignored. A name may be registered for several
// methods (overloads): a wired call takes the first whose argument fits. Pick an
// overloaded member with a cast: static_cast<void (Explosion::*)()>(&Explosion::Explode).
// "type" is reserved (and "enabled" on components). Registration faults are
// programming errors: std::logic_error.
//
// What a field's value must be beyond its type follows the field (FieldRules.h), and a
// record may have a check of the game's (Check):
//   registry.Record<Upgrade>("Upgrade").Field("maxLevel", &Upgrade::maxLevel).Min(1);

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/assets/MemberField.h"
#include "platform/assets/MethodArgs.h"
#include "platform/assets/RecordVars.h"
#include "platform/assets/TypeInfo.h"
#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/shared/SharedVarRegistry.h"

namespace duel {

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> values;
};

class TypeRegistry;

template <class T>
class TypeRegistration {
  public:
    TypeRegistration(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    template <class M, class C>
    TypeRegistration& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>,
                      "the field must be a member of the type or of a base");
        AddMemberField(info_, std::move(name), &DecodeMember<M>, MemberOffset<T, M>(member));
        return *this;
    }

    template <class B>
    TypeRegistration& Base();

    // Rules of the field registered last (FieldRules.h): what data may give it.
    TypeRegistration& Required() {
        return Rule([](FieldRules& r) { r.required = true; });
    }
    TypeRegistration& NonEmpty() {
        return Rule([](FieldRules& r) { r.nonEmpty = true; });
    }
    TypeRegistration& Min(double min) {
        return Rule([min](FieldRules& r) { r.min = min; });
    }
    TypeRegistration& Max(double max) {
        return Rule([max](FieldRules& r) { r.max = max; });
    }
    TypeRegistration& Range(double min, double max) { return Min(min).Max(max); }
    // Greater than 0.
    TypeRegistration& Positive() {
        return Rule([](FieldRules& r) {
            r.min = 0.0;
            r.minExclusive = true;
        });
    }
    TypeRegistration& Names(std::string set) {
        return Rule([&set](FieldRules& r) { r.names = std::move(set); });
    }

    // A check of a whole record that only the game can make (its fields together, or
    // against the load): `check(const T&, DecodeContext&)` reports with ctx.Error. It
    // sees the record as T's constructor and the JSON make it (paths read as null).
    template <class F>
    TypeRegistration& Check(F check) {
        static_assert(std::is_invocable_v<F, const T&, DecodeContext&>,
                      "a record check takes the record and the decode context");
        if (info_.kind != TypeKind::Record)
            throw std::logic_error("only records have checks (" + info_.name + ")");
        info_.check = [check = std::move(check)](const void* record, DecodeContext& ctx) {
            check(*static_cast<const T*>(record), ctx);
        };
        return *this;
    }

    template <class R, class C>
    TypeRegistration& Method(std::string name, R (C::*fn)()) {
        return AddMethod(std::move(name), [fn](T& self, const EventArg&) { (self.*fn)(); });
    }
    template <class R, class C>
    TypeRegistration& Method(std::string name, R (C::*fn)() const) {
        return AddMethod(std::move(name), [fn](T& self, const EventArg&) { (self.*fn)(); });
    }
    template <class R, class C, class A>
    TypeRegistration& Method(std::string name, R (C::*fn)(A)) {
        return AddMethodWithArg<A>(std::move(name), [fn](T& self, auto&& a) { (self.*fn)(a); });
    }
    template <class R, class C, class A>
    TypeRegistration& Method(std::string name, R (C::*fn)(A) const) {
        return AddMethodWithArg<A>(std::move(name), [fn](T& self, auto&& a) { (self.*fn)(a); });
    }

    // A wired-event call that is not one member function: `call(self)`, or
    // `call(self, argument)` with the argument kind A (those of MethodArgs.h). For
    // field sets, and members with more parameters called with fixed values.
    template <class F>
    TypeRegistration& Call(std::string name, F call) {
        static_assert(std::is_invocable_v<F, T&>, "a call without argument takes the object alone");
        return AddMethod(std::move(name),
                         [call = std::move(call)](T& self, const EventArg&) { call(self); });
    }
    template <class A, class F>
    TypeRegistration& Call(std::string name, F call) {
        static_assert(std::is_invocable_v<F, T&, A>, "the call takes the object and its argument");
        return AddMethodWithArg<A>(std::move(name),
                                   [call = std::move(call)](T& self, auto&& a) { call(self, a); });
    }

    const TypeInfo& info() const { return info_; }

  private:
    template <class F>
    TypeRegistration& Rule(F set) {
        if (info_.fields.empty())
            throw std::logic_error("a field rule follows the field it is for (" + info_.name + ")");
        set(info_.fields.back().rules);
        return *this;
    }

    template <class F>
    TypeRegistration& AddMethod(std::string name, F call) {
        MethodInfo m;
        m.name = std::move(name);
        m.invoke = [call](void* self, const EventArg& arg) { call(*static_cast<T*>(self), arg); };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    template <class A, class F>
    TypeRegistration& AddMethodWithArg(std::string name, F call) {
        using D = std::decay_t<A>;
        using Traits = method_detail::Arg<D>;
        MethodInfo m;
        m.name = name;
        m.arg = Traits::kind;
        if constexpr (Traits::kind == ArgKind::Object) {
            m.objectTest = Traits::Test();
            m.argType = typeid(std::remove_pointer_t<D>);
        }
        m.invoke = [call, where = info_.name + "." + name](void* self, const EventArg& arg) {
            auto value = Traits::From(arg);
            if (!value) {
                log::Warning("Event call {} skipped: its argument is of another kind", where);
                return;
            }
            call(*static_cast<T*>(self), *value);
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

class TypeRegistry {
  public:
    TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    template <class T>
    TypeRegistration<T> Component(std::string name) {
        static_assert(std::is_base_of_v<duel::Component, T>,
                      "Component<T> needs T derived from Component");
        TypeInfo& info = Add(std::move(name), TypeKind::Component, typeid(T));
        if constexpr (!std::is_abstract_v<T>) {
            info.makeComponent =
                +[]() -> std::unique_ptr<duel::Component> { return MakeComponent<T>(); };
        }
        info.isInstance =
            +[](const duel::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        info.fromObject =
            +[](Object& o) -> void* { return static_cast<T*>(static_cast<duel::Component*>(&o)); };
        info.base = componentRoot_;
        info.toBase =
            +[](void* p) -> void* { return static_cast<duel::Component*>(static_cast<T*>(p)); };
        return TypeRegistration<T>(*this, info);
    }

    template <class T>
    TypeRegistration<T> Record(std::string name) {
        static_assert(std::is_class_v<T> && std::is_default_constructible_v<T> &&
                          std::is_copy_constructible_v<T>,
                      "records need a default constructor and copies");
        static_assert(!std::is_base_of_v<Object, T>, "records are plain data, not scene objects");
        TypeInfo& info = Add(std::move(name), TypeKind::Record, typeid(T));
        info.makeRecord = +[]() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        info.makeVar = &var_detail::MakeRecordVar<T>;
        info.makeList = &var_detail::MakeRecordList<T>;
        return TypeRegistration<T>(*this, info);
    }

    // A shared list named `name` of the items decoded from `items`; null on a fault (reported).
    template <class T>
    static SharedListBase* MakeList(const nlohmann::json& items, std::string name,
                                    DecodeContext& ctx) {
        return var_detail::MakeList<T>(items, std::move(name), ctx);
    }

    template <class E>
    void Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
        static_assert(std::is_enum_v<E>);
        EnumInfo info{name, {}};
        for (const auto& [n, v] : values)
            info.values.emplace_back(std::string(n), static_cast<long long>(v));
        AddEnum(typeid(E), std::move(info));
    }

    // Null when nothing is registered under the name or C++ type.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    const EnumInfo* FindEnum(std::type_index type) const;
    // Every registered type name, sorted (for "did you mean" hints).
    std::vector<std::string> Names() const;

  private:
    template <class T>
    friend class TypeRegistration;

    TypeInfo& Add(std::string name, TypeKind kind, std::type_index type);
    void AddEnum(std::type_index type, EnumInfo info);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    std::map<std::type_index, EnumInfo> enums_;
    const TypeInfo* componentRoot_ = nullptr;
};

template <class T>
template <class B>
TypeRegistration<T>& TypeRegistration<T>::Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                  "Base<B>() needs B a base class of T");
    const TypeInfo* base = registry_.Find(typeid(B));
    if (!base || base->kind != info_.kind) {
        throw std::logic_error("register the base of " + info_.name +
                               " (as the same kind of type) before it");
    }
    info_.base = base;
    info_.toBase = +[](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    return *this;
}

}  // namespace duel
