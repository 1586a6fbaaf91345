/*
 * Builds shared vars from a kind name or a JSON description, keeps them in a map and looks them up
 * by name. CreateFromJson checks the description first, then calls Create to make and insert the
 * var, and last binds it to the store if a persistent block was given. Inserted vars are not taken
 * out again, so faults have to be found before Create reaches the map. Both report a fault as a
 * null result plus an optional error text.
 */
#include "platform/shared/SharedVarRegistry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace duel {
namespace {

// Dereferences the result of SharedScalarAs untested, so the caller must first confirm that the
// scalar suits T, as Create does with SharedScalarFits.
template <class T>
std::unique_ptr<SharedVarBase> MakeVar(std::string name, const SharedScalar& initial) {
    return std::make_unique<SharedVar<T>>(std::move(name), *SharedScalarAs<T>(initial));
}

// The "min" and "max" of a persistent block into `range`; the fault, with its path, or "".
// Each end is read as a value of the var's kind, so a float's ends round as its values do.
std::string ReadRange(SharedKind kind, const nlohmann::json& block, PrefsRange& range) {
    for (const char* end : {"min", "max"}) {
        // A missing end stays unset, which leaves the range open on that side.
        if (!block.contains(end)) continue;
        const std::string where = std::string("/persistent/") + end;
        if (kind != SharedKind::Int && kind != SharedKind::Float)
            return where + ": only an int or a float value has a range";
        std::string why;
        const std::optional<SharedScalar> bound = SharedScalarFromJson(kind, block[end], why);
        if (!bound) return where + ": " + why;
        (std::string_view(end) == "min" ? range.min : range.max) = SharedScalarNumber(*bound);
    }
    // Bind makes the same test, but only after the var exists. Here the fault comes before
    // creation and carries its JSON path: min 10 with max 5 is reported at /persistent/max.
    if (range.min && range.max && *range.min > *range.max)
        return fmt::format("/persistent/max: {} is below the min {}", *range.max, *range.min);
    return {};
}

}  // namespace

// Add calls this before it constructs the var, so a throw leaves the registry unchanged.
void SharedVarRegistry::CheckFreeVarName(const std::string& name) const {
    if (vars_.find(name) != vars_.end())
        throw std::invalid_argument("shared var '" + name + "' already exists");
}

SharedVarBase* SharedVarRegistry::Create(std::string_view kindName, std::string name,
                                         const SharedScalar& initial, std::string* error) {
    auto fail = [&](std::string why) -> SharedVarBase* {
        if (error) *error = std::move(why);
        return nullptr;
    };
    const std::optional<SharedKind> kind = ParseSharedScalarKind(kindName);
    if (!kind) {
        return fail("unknown shared var kind \"" + std::string(kindName) +
                    "\" (expected int, float, bool or string)");
    }
    if (name.empty()) return fail("a shared var needs a name");
    // This must come before emplace, which keeps the old entry when the key is taken: the new var
    // would be destroyed and the returned pointer would dangle.
    if (vars_.find(name) != vars_.end()) return fail("shared var '" + name + "' already exists");
    if (!SharedScalarFits(*kind, initial)) {
        return fail("shared var '" + name + "' of kind " + std::string(kindName) +
                    " cannot hold a value of kind " +
                    std::string(SharedKindName(SharedScalarKind(initial))));
    }
    std::unique_ptr<SharedVarBase> var;
    // Each case passes a copy of name, because the original is still needed for the map key below.
    switch (*kind) {
        case SharedKind::Int:
            var = MakeVar<std::int32_t>(name, initial);
            break;
        case SharedKind::Float:
            var = MakeVar<float>(name, initial);
            break;
        case SharedKind::Bool:
            var = MakeVar<bool>(name, initial);
            break;
        case SharedKind::String:
            var = MakeVar<std::string>(name, initial);
            break;
        case SharedKind::Record:
            return fail("records are added from code");
    }
    // Taken before the move, which empties var. The pointer stays good afterwards because the map
    // entry owns the same heap object.
    SharedVarBase* raw = var.get();
    vars_.emplace(std::move(name), std::move(var));
    return raw;
}

SharedVarBase* SharedVarRegistry::CreateFromJson(const nlohmann::json& description,
                                                 PrefsStore& store, std::string* error) {
    auto fail = [&](std::string why) -> SharedVarBase* {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!description.is_object()) return fail("a shared var must be a JSON object");
    // Presence is settled before any lookup, since operator[] on a const JSON object has undefined
    // behaviour for a missing key.
    for (const char* field : {"name", "kind", "value"}) {
        if (!description.contains(field)) return fail(std::string("/") + field + ": missing");
    }
    const auto& name = description["name"];
    const auto& kindName = description["kind"];
    // The type test must stay first: get_ref throws when the JSON value is not a string.
    if (!name.is_string() || name.get_ref<const std::string&>().empty())
        return fail("/name: expected a non-empty string");
    if (!kindName.is_string()) return fail("/kind: expected a string");
    const std::optional<SharedKind> kind =
        ParseSharedScalarKind(kindName.get_ref<const std::string&>());
    if (!kind)
        return fail("/kind: unknown shared var kind " + kindName.dump() +
                    " (expected int, float, bool or string)");

    std::string why;
    const std::optional<SharedScalar> initial =
        SharedScalarFromJson(*kind, description["value"], why);
    if (!initial) return fail("/value: " + why);

    // Also serves as the mark that a persistent block was read: it stays empty without one, and
    // the binding step at the end is then skipped.
    std::optional<SharedScalar> defaultValue;
    std::string key;
    PrefsRange range;
    if (description.contains("persistent")) {
        const auto& p = description["persistent"];
        if (!p.is_object())
            return fail("/persistent: expected an object with \"key\" and \"default\"");
        // Refusing unknown fields turns a misspelt "mni" into an error instead of a range silently
        // left open below.
        for (const auto& [field, unused] : p.items()) {
            if (field != "key" && field != "default" && field != "min" && field != "max") {
                return fail("/persistent/" + field +
                            ": unknown field (a persistent value has key, default, min and max)");
            }
        }
        if (!p.contains("key") || !p["key"].is_string() ||
            p["key"].get_ref<const std::string&>().empty()) {
            return fail("/persistent/key: expected a non-empty string");
        }
        if (!p.contains("default")) return fail("/persistent/default: missing");
        defaultValue = SharedScalarFromJson(*kind, p["default"], why);
        if (!defaultValue) return fail("/persistent/default: " + why);
        key = p["key"].get<std::string>();
        if (const std::string fault = ReadRange(*kind, p, range); !fault.empty())
            return fail(fault);
        // With min 1 and max 1000000, a default of 1 passes and 0 is refused. A default that has
        // no number skips the test. Only the default is compared with the range here, not the
        // initial "value".
        if (const std::optional<double> d = SharedScalarNumber(*defaultValue);
            d && !range.Contains(*d)) {
            return fail(
                fmt::format("/persistent/default: {} is outside the range {}", *d, range.Text()));
        }
    }

    SharedVarBase* var =
        Create(kindName.get_ref<const std::string&>(), name.get<std::string>(), *initial, &why);
    if (!var) return fail("/name: " + why);  // the only fault left is a taken name
    // The var keeps a pointer to store from here on, so store must outlive this registry, which
    // owns the var.
    if (defaultValue)                        // checked above: cannot fail
        var->BindPersistent(store, std::move(key), *defaultValue, range);
    return var;
}

// The map's transparent comparator lets a string_view be looked up without building a std::string.
// The registry keeps ownership of the var it returns.
SharedVarBase* SharedVarRegistry::FindAny(std::string_view name) const {
    auto it = vars_.find(name);
    return it == vars_.end() ? nullptr : it->second.get();
}

// "var:CurrentLevel" gives "CurrentLevel", while "var:" alone is exactly as long as the prefix and
// gives nothing. The match is case-sensitive. The result is a view into the caller's text, so it
// must not be used after that text is gone.
std::optional<std::string_view> SharedVarRegistry::VarReferenceName(std::string_view reference) {
    if (!reference.starts_with(kVarReferencePrefix) ||
        reference.size() == kVarReferencePrefix.size()) {
        return std::nullopt;
    }
    return reference.substr(kVarReferencePrefix.size());
}

}  // namespace duel
