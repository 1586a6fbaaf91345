/*
 * Turns a JSON array of calls into a binder that fills an event, in two stages. While decoding,
 * each entry is checked against the registered types and the object tree, one overload of the
 * named method is picked, and the outcome is stored as a WiredCall. When the binder runs, the
 * stored paths are resolved to live objects and the calls are added to the event in array order.
 * Decoding goes on after a bad entry so that its siblings are reported too, but a single fault
 * means no binder at all.
 */
#include "platform/assets/EventCodec.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/TypeRegistry.h"

namespace duel {
namespace {

// What one call keeps between decoding and binding. Objects are held as paths because pointers
// come from the BindContext when the binder runs. The type is a plain pointer, so the registered
// type has to outlive both the binder and the events it fills.
struct WiredCall {
    ObjectPath target;
    const TypeInfo* type = nullptr;
    std::function<void(void*, const EventArg&)> invoke;
    std::string description;
    EventArg fixed;
    // Set when the argument is a path to an object, and then used in place of `fixed`. A null
    // object argument leaves this unset and sits in `fixed` as an empty reference.
    std::optional<ObjectPath> fixedObject;
    bool dynamic = false;
};

std::string_view ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::String:
            return "a string";
        case ArgKind::Object:
            return "an object";
    }
    return "an argument";
}

// Tests the JSON kind alone, to pick an overload; ranges are checked later. So 3 fits both Int and
// Float, 0.5 fits Float but not Int, and 3000000000 fits Int here and is refused when
// FieldCodec<int> reads it. None fits no value, not even null.
bool JsonFits(ArgKind kind, const nlohmann::json& arg) {
    switch (kind) {
        case ArgKind::None:
            return false;
        case ArgKind::Int:
            return arg.is_number_integer();
        case ArgKind::Float:
            return arg.is_number();
        case ArgKind::Bool:
            return arg.is_boolean();
        case ArgKind::String:
            return arg.is_string();
        case ArgKind::Object:
            // A text starting with "@" also fits String, so between a String and an Object
            // overload the order of the candidates decides.
            return arg.is_null() ||
                   (arg.is_string() && arg.get_ref<const std::string&>().starts_with("@"));
    }
    return false;
}

// Finds what a call acts on: the object itself for the GameObject type, otherwise its first
// component that is an instance of the type. Gives null when there is no object or no such
// component.
Object* TargetOn(GameObject* go, const TypeInfo& type) {
    if (!go) return nullptr;
    if (type.kind == TypeKind::GameObject) return go;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (type.isInstance(*c)) return c;
    }
    return nullptr;
}

// Checks one entry in the order its parts depend on each other: the keys, then the component type,
// then the target (whose check uses that type), then the method overload, and last the argument
// (read as that overload's kind). Faults among the keys are collected; after that the first fault
// ends the entry.
std::optional<WiredCall> DecodeCall(const nlohmann::json& entry, DecodeContext& ctx) {
    if (!entry.is_object()) {
        ctx.Error("expected a call {\"target\", \"component\", \"method\"}, got " +
                  JsonText(entry));
        return std::nullopt;
    }
    bool ok = true;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        static const char* kKeys[] = {"target", "component", "method", "arg", "dynamic"};
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys)) {
            DecodeContext::PathScope scope(ctx, it.key());
            ctx.Error("unknown key \"" + it.key() +
                      "\" (a call has target, component, method, arg, dynamic)");
            ok = false;
        }
    }
    // The lookups below use operator[] on a const object, which has no defined result for an
    // absent key, so all three keys must be known to exist before going on.
    for (const char* required : {"target", "component", "method"}) {
        if (!entry.contains(required)) {
            ctx.Error(std::string("a call needs \"") + required + "\"");
            ok = false;
        }
    }
    if (!ok) return std::nullopt;

    WiredCall call;
    {
        DecodeContext::PathScope scope(ctx, "component");
        const auto& name = entry["component"];
        if (!name.is_string()) {
            ctx.Error("expected a component type name, got " + JsonText(name));
            return std::nullopt;
        }
        call.type = ctx.types().Find(name.get_ref<const std::string&>());
        if (!call.type) {
            ctx.Error("unknown component type " + JsonText(name));
            return std::nullopt;
        }
        // Records are found by the same lookup as components, but no object in a tree can hold
        // one, so they are refused by kind.
        if (call.type->kind == TypeKind::Record) {
            ctx.Error(call.type->name + " is a record type, not a component");
            return std::nullopt;
        }
    }
    {
        DecodeContext::PathScope scope(ctx, "target");
        // For GameObject any object of the tree will do. For another type the object must also
        // hold a component that passes isInstance, the same test TargetOn applies when the binder
        // runs.
        auto path = call.type->kind == TypeKind::GameObject
                        ? ctx.CheckPath(entry["target"])
                        : ctx.CheckPath(entry["target"], call.type->isInstance, call.type->name);
        if (!path) return std::nullopt;
        call.target = std::move(*path);
    }

    DecodeContext::PathScope methodScope(ctx, "method");
    const auto& methodName = entry["method"];
    if (!methodName.is_string()) {
        ctx.Error("expected a method name, got " + JsonText(methodName));
        return std::nullopt;
    }
    // One name may give several candidates that differ in the argument they take; the entry's
    // "arg" and "dynamic" decide between them below.
    const auto candidates = call.type->FindMethods(methodName.get_ref<const std::string&>());
    if (candidates.empty()) {
        ctx.Error(fmt::format("{} has no method {}", call.type->name, JsonText(methodName)));
        return std::nullopt;
    }
    call.description = call.type->name + "." + methodName.get<std::string>();
    const bool hasArg = entry.contains("arg");
    // The kind is checked before value() is called, since value() throws when the key is there
    // with another type. An explicit false means the same as leaving the key out.
    if (entry.contains("dynamic") && !entry["dynamic"].is_boolean()) {
        DecodeContext::PathScope scope(ctx, "dynamic");
        ctx.Error("expected true or false, got " + JsonText(entry["dynamic"]));
        return std::nullopt;
    }
    call.dynamic = entry.value("dynamic", false);
    if (hasArg && call.dynamic) {
        ctx.Error("give either \"arg\" or \"dynamic\": true, not both");
        return std::nullopt;
    }

    // The first candidate that fits wins, with no search for a closer one. If a Float overload
    // comes before an Int one, "arg": 3 picks the Float. With "dynamic" any overload taking an
    // argument fits; with neither key, just one taking none.
    const TypeInfo::BoundMethod* chosen = nullptr;
    for (const auto& m : candidates) {
        const bool fits = call.dynamic ? m.info->arg != ArgKind::None
                          : hasArg     ? JsonFits(m.info->arg, entry["arg"])
                                       : m.info->arg == ArgKind::None;
        if (fits) {
            chosen = &m;
            break;
        }
    }
    if (!chosen) {
        // Lists what the overloads accept, for example "an int or a string". When no argument was
        // given, each candidate here takes one, or it would have been chosen; when "dynamic" was
        // given, none of them does.
        std::string takes;
        for (const auto& m : candidates)
            takes += (takes.empty() ? "" : " or ") + std::string(ArgKindName(m.info->arg));
        if (!hasArg && !call.dynamic) {
            ctx.Error(fmt::format("{} takes {}: give \"arg\" (or \"dynamic\": true)",
                                  call.description, takes));
        } else if (call.dynamic) {
            ctx.Error(fmt::format("{} takes no argument: \"dynamic\" has nothing to pass",
                                  call.description));
        } else {
            ctx.Error(fmt::format("{} takes {}, but \"arg\" is {}", call.description, takes,
                                  JsonText(entry["arg"])));
        }
        return std::nullopt;
    }
    call.invoke = chosen->invoke;
    // Without "arg" the fixed argument stays as default constructed, both for methods taking
    // nothing and for dynamic calls.
    if (!hasArg) return call;

    DecodeContext::PathScope argScope(ctx, "arg");
    const auto& arg = entry["arg"];
    switch (chosen->info->arg) {
        // Numbers go through their codecs because JsonFits has not looked at the range. Bool and
        // String below are fetched directly, as JsonFits has already settled their kind and there
        // is no range to break.
        case ArgKind::Int: {
            auto v = FieldCodec<int>::Read(arg, ctx);
            if (!v) return std::nullopt;
            call.fixed = *v;
            break;
        }
        case ArgKind::Float: {
            auto v = FieldCodec<float>::Read(arg, ctx);
            if (!v) return std::nullopt;
            call.fixed = *v;
            break;
        }
        case ArgKind::Bool:
            call.fixed = arg.get<bool>();
            break;
        case ArgKind::String:
            call.fixed = arg.get<std::string>();
            break;
        case ArgKind::Object: {
            if (arg.is_null()) {
                call.fixed = Ref<Object>();
                break;
            }
            // Naming an object of the tree is not enough here: the path is also checked with the
            // test of the parameter's own type, so a wrong kind of object is reported at load.
            auto path = ctx.CheckPath(arg, chosen->info->objectTest,
                                      codec_detail::TypeNameOf(chosen->info->argType, ctx));
            if (!path) return std::nullopt;
            call.fixedObject = std::move(*path);
            break;
        }
        case ArgKind::None:
            break;
    }
    return call;
}

}  // namespace

std::optional<Binder<EditorEvent>> FieldCodec<EditorEvent>::Decode(const nlohmann::json& value,
                                                                   DecodeContext& ctx) {
    if (!value.is_array()) {
        ctx.Error("expected an array of calls, got " + JsonText(value));
        return std::nullopt;
    }
    std::vector<WiredCall> calls;
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        DecodeContext::PathScope scope(ctx, i);
        if (auto call = DecodeCall(value[i], ctx))
            calls.push_back(std::move(*call));
        else
            ok = false;
    }
    if (!ok) return std::nullopt;
    // The closure owns the decoded calls and reads them without changing them, so one binder can
    // fill any number of events.
    return [calls = std::move(calls)](EditorEvent& event, const BindContext& bc) {
        // Calls already in the event are dropped, so binding replaces the list instead of adding
        // to it, and binding twice does not double the calls.
        event.Clear();
        for (const WiredCall& c : calls) {
            EditorEvent::Call call;
            call.target = Ref<Object>(TargetOn(bc.Resolve(c.target), *c.type));
            call.description = c.description;
            // The method and type are captured by copy because the event may fire after the binder
            // is gone. The stored method takes an untyped pointer, which fromObject produces from
            // the Object reference.
            call.invoke = [invoke = c.invoke, type = c.type](Object& target, const EventArg& arg) {
                invoke(type->fromObject(target), arg);
            };
            // An object argument is resolved with the same BindContext as the target, so both come
            // from the same binding.
            call.fixedArg =
                c.fixedObject ? EventArg(Ref<Object>(bc.Resolve(*c.fixedObject))) : c.fixed;
            call.usesDynamicArg = c.dynamic;
            event.AddCall(std::move(call));
        }
    };
}

}  // namespace duel
