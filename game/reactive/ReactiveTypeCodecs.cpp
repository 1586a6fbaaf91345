/*
 * Turns JSON values into the reactive field types: time spans, shared variable references and
 * observed members. Bad input gives nullopt, which keeps a failure apart from a valid null. An
 * observed member takes the longest path: its keys are checked, then the component type, the
 * setter and the target, and at last a wired call is built for EditorEvent's codec to resolve.
 */
#include "game/reactive/ReactiveTypeCodecs.h"

#include <fmt/format.h>

#include <sstream>
#include <vector>

#include "game/reactive/TimeSpanText.h"
#include "platform/assets/TypeRegistry.h"

namespace duel {
namespace {

// The words of a data-binding variable name ("Int32 Value"), split at spaces.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

// The text is kept in _timeSpan beside the parsed timeSpan. A value that is no string and a string
// that does not parse fall through to the same error.
std::optional<UTimeSpan> FieldCodec<UTimeSpan>::Read(const nlohmann::json& value,
                                                     DecodeContext& ctx) {
    if (value.is_string()) {
        UTimeSpan span;
        span._timeSpan = value.get<std::string>();
        if (auto parsed = ParseTimeSpan(span._timeSpan)) {
            span.timeSpan = *parsed;
            return span;
        }
    }
    ctx.Error("expected a time span \"[-][d.]hh:mm:ss[.fffffff]\" (\"00:01:05\"), got " +
              JsonText(value));
    return std::nullopt;
}

std::optional<SharedVarBase*> FieldCodec<SharedVarBase*>::Read(const nlohmann::json& value,
                                                               DecodeContext& ctx) {
    // Null is a valid reference to no variable, not a failure.
    if (value.is_null()) return static_cast<SharedVarBase*>(nullptr);
    auto name = codec_detail::ReferenceName(value, false, ctx);
    if (!name) return std::nullopt;
    if (SharedVarBase* var = ctx.sources().vars().FindAny(*name)) return var;
    ctx.Error(fmt::format("no shared var \"{}\"", *name));
    return std::nullopt;
}

std::optional<Binder<ObservedMember>> FieldCodec<ObservedMember>::Decode(
    const nlohmann::json& value, DecodeContext& ctx) {
    if (!value.is_object()) {
        ctx.Error("expected an observed member {\"target\", \"component\", \"variable\"}, got " +
                  JsonText(value));
        return std::nullopt;
    }
    bool ok = true;
    // Key faults are collected before giving up: an object with only "target" and "variabel"
    // reports one unknown key and two missing ones.
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() != "target" && it.key() != "component" && it.key() != "variable") {
            DecodeContext::PathScope scope(ctx, it.key());
            ctx.Error("unknown key \"" + it.key() +
                      "\" (an observed member has target, component, variable)");
            ok = false;
        }
    }
    for (const char* required : {"target", "component", "variable"}) {
        if (!value.contains(required)) {
            ctx.Error(std::string("an observed member needs \"") + required + "\"");
            ok = false;
        }
    }
    // The lookups below index a const json object, which needs the keys to be there.
    if (!ok) return std::nullopt;

    const TypeInfo* type = nullptr;
    {
        DecodeContext::PathScope scope(ctx, "component");
        const auto& name = value["component"];
        // A name that is not a string is treated like an unknown type. Records are refused as
        // well.
        type = name.is_string() ? ctx.types().Find(name.get_ref<const std::string&>()) : nullptr;
        if (!type || type->kind == TypeKind::Record) {
            ctx.Error("expected a component type, got " + JsonText(name));
            return std::nullopt;
        }
    }
    std::string member;
    {
        DecodeContext::PathScope scope(ctx, "variable");
        const auto& variable = value["variable"];
        const std::vector<std::string> words =
            variable.is_string() ? Words(variable.get<std::string>()) : std::vector<std::string>{};
        if (words.empty()) {
            ctx.Error("expected a variable name \"<type> <member>\", got " + JsonText(variable));
            return std::nullopt;
        }
        // "Int32 Value" gives Value, and so does "Value" alone. The type word is not compared with
        // anything, and words after the second are ignored.
        member = words.size() > 1 ? words[1] : words[0];
        bool settable = false;
        // One overload of the setter that takes an argument is enough; for the member Value the
        // name sought is SetValue.
        for (const auto& m : type->FindMethods("Set" + member))
            settable |= m.info->arg != ArgKind::None;
        if (!settable) {
            ctx.Error(fmt::format(
                "{} has no method Set{} taking a value, so its member {} cannot be written",
                type->name, member, member));
            return std::nullopt;
        }
    }
    {
        DecodeContext::PathScope scope(ctx, "target");
        // For a GameObject the path alone is checked, while for a component the type goes into the
        // check too.
        const bool found =
            type->kind == TypeKind::GameObject
                ? ctx.CheckPath(value["target"]).has_value()
                : ctx.CheckPath(value["target"], type->isInstance, type->name).has_value();
        if (!found) return std::nullopt;
    }
    // The setter is an ordinary wired call handed the value: the event codec resolves it.
    const nlohmann::json calls = nlohmann::json::array({{{"target", value["target"]},
                                                         {"component", value["component"]},
                                                         {"method", "Set" + member},
                                                         {"dynamic", true}}});
    auto setter = FieldCodec<EditorEvent>::Decode(calls, ctx);
    if (!setter) return std::nullopt;
    // Runs after decoding, once there is a target to bind, so it holds the member name and the
    // setter by value and refers to neither the JSON nor ctx.
    return [member, setter = std::move(*setter)](ObservedMember& target, const BindContext& bc) {
        target.memberName = member;
        setter(target.setter, bc);
    };
}

}  // namespace duel
