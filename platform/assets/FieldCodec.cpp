/*
 * Reads JSON values into plain C++ values, and JSON objects into binders that later write a
 * registered type's fields. A codec reports a fault at the context's current path and returns
 * nothing, which leaves the caller free to go on with the next value. DecodeFields is the centre:
 * it looks up each key, decodes it through the field's own codec, applies the field rules, then
 * tests for required fields and runs the record checks. Nested records come back into it through
 * DecodeRecord. Lookups of types, assets, templates and shared vars go through the context.
 */
#include "platform/assets/FieldCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/FieldDecoding.h"
#include "platform/assets/FieldRules.h"
#include "platform/assets/ReferenceCodecs.h"
#include "platform/assets/TypeRegistry.h"

namespace duel {

// Numbers with a fraction part in the text, such as 3.0, are stored by the JSON library as
// floating point and refused here.
std::optional<int> FieldCodec<int>::Read(const nlohmann::json& value, DecodeContext& ctx) {
    if (value.is_number_integer()) {
        // Integers parsed without a minus sign are held as unsigned, and are compared as such:
        // read as signed, 18446744073709551615 would turn into -1 and pass. 2147483647 is accepted
        // and 2147483648 is refused.
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() <=
                static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return static_cast<int>(value.get<std::uint64_t>());
            }
        } else {
            const auto v = value.get<std::int64_t>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return static_cast<int>(v);
        }
        ctx.Error("the integer " + value.dump() + " is out of the 32-bit range");
        return std::nullopt;
    }
    ctx.Error("expected an integer, got " + JsonText(value));
    return std::nullopt;
}

std::optional<float> FieldCodec<float>::Read(const nlohmann::json& value, DecodeContext& ctx) {
    if (!value.is_number()) {
        ctx.Error("expected a number, got " + JsonText(value));
        return std::nullopt;
    }
    const double d = value.get<double>();
    // Must come before the cast, since converting a double beyond the float range is undefined.
    // 1e39 is refused; a value like 0.1 passes and is rounded to the nearest float.
    if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        ctx.Error("the number " + value.dump() + " is out of the float range");
        return std::nullopt;
    }
    return static_cast<float>(d);
}

std::optional<double> FieldCodec<double>::Read(const nlohmann::json& value, DecodeContext& ctx) {
    if (!value.is_number()) {
        ctx.Error("expected a number, got " + JsonText(value));
        return std::nullopt;
    }
    return value.get<double>();
}

std::optional<bool> FieldCodec<bool>::Read(const nlohmann::json& value, DecodeContext& ctx) {
    if (!value.is_boolean()) {
        ctx.Error("expected true or false, got " + JsonText(value));
        return std::nullopt;
    }
    return value.get<bool>();
}

std::optional<std::string> FieldCodec<std::string>::Read(const nlohmann::json& value,
                                                         DecodeContext& ctx) {
    if (!value.is_string()) {
        ctx.Error("expected a string, got " + JsonText(value));
        return std::nullopt;
    }
    return value.get<std::string>();
}

// Null is a valid value and gives an empty reference. "template:door" looks up the id "door", and
// an id that is not found is a fault, not an empty reference.
std::optional<TemplateRef> FieldCodec<TemplateRef>::Read(const nlohmann::json& value,
                                                         DecodeContext& ctx) {
    constexpr std::string_view kPrefix = "template:";
    if (value.is_null()) return TemplateRef();
    if (!value.is_string() || !value.get_ref<const std::string&>().starts_with(kPrefix)) {
        ctx.Error("expected a template reference \"template:<id>\" or null, got " +
                  JsonText(value));
        return std::nullopt;
    }
    const std::string id = value.get<std::string>().substr(kPrefix.size());
    if (const ObjectTemplate* t = ctx.sources().FindTemplate(id)) return TemplateRef(t);
    ctx.Error(fmt::format("no template \"{}\" (looked for templates/{}.json)", id, id));
    return std::nullopt;
}

namespace codec_detail {

// This and the small functions below wrap the JSON library, so that code which sees just its
// forward declaration can still inspect a value.
bool IsNull(const nlohmann::json& value) {
    return value.is_null();
}

bool IsArray(const nlohmann::json& value) {
    return value.is_array();
}

bool IsObject(const nlohmann::json& value) {
    return value.is_object();
}

std::size_t ArraySize(const nlohmann::json& array) {
    return array.size();
}

// The index is not checked, so it must be below ArraySize(array).
const nlohmann::json& ArrayItem(const nlohmann::json& array, std::size_t index) {
    return array[index];
}

// Hands `state` unchanged to each visit, which lets a plain function pointer carry the caller's
// data. Members come in the JSON object's sorted key order, not the order in the file.
void ForEachMember(const nlohmann::json& object, MemberVisit each, void* state) {
    for (auto it = object.begin(); it != object.end(); ++it) each(state, it.key(), *it);
}

bool IsVarReference(const nlohmann::json& value) {
    return value.is_string() &&
           value.get_ref<const std::string&>().starts_with(SharedVarRegistry::kVarReferencePrefix);
}

// The nested object is decoded as a whole value, so its required fields must be present even when
// the object around it is an override that gives just some fields.
std::optional<FieldBinder> DecodeRecord(std::type_index type, const nlohmann::json& value,
                                        DecodeContext& ctx) {
    const TypeInfo* info = ctx.types().Find(type);
    if (!info || info->kind != TypeKind::Record) {
        ctx.Error(fmt::format("the field's type ({}) is not a registered record", type.name()));
        return std::nullopt;
    }
    if (!value.is_object()) {
        ctx.Error(fmt::format("expected an object (a {}), got {}", info->name, JsonText(value)));
        return std::nullopt;
    }
    return DecodeFields(*info, value, ctx);
}

// Matches the registered names exactly, case included, and returns the value as long long for the
// caller to convert. Numbers are refused, even one equal to a registered value.
std::optional<long long> DecodeEnum(std::type_index type, const nlohmann::json& value,
                                    DecodeContext& ctx) {
    const EnumInfo* info = ctx.types().FindEnum(type);
    if (!info) {
        ctx.Error(fmt::format("the field's enum type ({}) is not registered", type.name()));
        return std::nullopt;
    }
    std::vector<std::string> names;
    if (value.is_string()) {
        for (const auto& [name, v] : info->values) {
            if (name == value.get_ref<const std::string&>()) return v;
        }
    }
    // Reached for an unknown name as well as for a value that is no string; the message lists the
    // names that would do.
    std::string list;
    for (const auto& [name, v] : info->values) list += (list.empty() ? "" : ", ") + name;
    ctx.Error(fmt::format("expected a {} ({}), got {}", info->name, list, JsonText(value)));
    return std::nullopt;
}

// For messages: the registered name, or the compiler's own type name when the type is not
// registered.
std::string TypeNameOf(std::type_index type, const DecodeContext& ctx) {
    if (const TypeInfo* info = ctx.types().Find(type)) return info->name;
    return std::string("an unregistered type (") + type.name() + ")";
}

// Null is a legitimate result, so `ok` is what tells success from a fault; callers must test it
// and not the pointer. The pointer returned does not own the asset, whose handle keeps the object
// alive.
const void* DecodeAssetPointer(std::type_index type, const nlohmann::json& value,
                               DecodeContext& ctx, bool& ok) {
    constexpr std::string_view kPrefix = "asset:";
    ok = true;
    if (value.is_null()) return nullptr;
    // From here `ok` stays false until the last check has passed, so each early return counts as a
    // fault.
    ok = false;
    const TypeInfo* want = ctx.types().Find(type);
    if (!want || want->kind != TypeKind::Record) {
        ctx.Error(
            fmt::format("the field's asset type ({}) is not a registered record", type.name()));
        return nullptr;
    }
    if (!value.is_string() || !value.get_ref<const std::string&>().starts_with(kPrefix)) {
        ctx.Error(fmt::format("expected a {} reference \"asset:<id>\" or null, got {}", want->name,
                              JsonText(value)));
        return nullptr;
    }
    const std::string id = value.get<std::string>().substr(kPrefix.size());
    const AssetHandle* asset = ctx.sources().FindAsset(id);
    if (!asset) {
        ctx.Error(fmt::format("no data asset \"{}\" (looked for data/{}.json)", id, id));
        return nullptr;
    }
    if (!asset->type->IsA(*want)) {
        ctx.Error(
            fmt::format("the asset \"{}\" is a {}, not a {}", id, asset->type->name, want->name));
        return nullptr;
    }
    ok = true;
    // The object is held untyped, so a plain conversion could not find the base part inside it;
    // Upcast gives the address of the wanted type.
    return asset->type->Upcast(asset->object.get(), *want);
}

// Takes the name off a reference: with `list` set, "list:scores" gives "scores". A bare prefix
// with no name after it is refused by the size test.
std::optional<std::string> ReferenceName(const nlohmann::json& value, bool list,
                                         DecodeContext& ctx) {
    const std::string_view prefix = list ? "list:" : SharedVarRegistry::kVarReferencePrefix;
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (s.starts_with(prefix) && s.size() > prefix.size()) return s.substr(prefix.size());
    }
    ctx.Error(fmt::format("expected a shared {} reference \"{}<name>\", got {}",
                          list ? "list" : "var", prefix, JsonText(value)));
    return std::nullopt;
}

// Picks the message that explains a failed lookup, and reports a fault on each path. For a var it
// searches by name regardless of type, to tell a var holding something else from one that does not
// exist.
void ReportVarMismatch(const std::string& name, bool list, const std::string& wanted,
                       DecodeContext& ctx) {
    SharedVarRegistry& vars = ctx.sources().vars();
    if (list) {
        ctx.Error(fmt::format("no shared list \"{}\" of {}", name, wanted));
        return;
    }
    // Chooses the article by first letter: "int" becomes "an int", "float" becomes "a float".
    auto article = [](std::string_view word) {
        return std::string(word.find_first_of("aeiouAEIOU") == 0 ? "an " : "a ") +
               std::string(word);
    };
    if (const SharedVarBase* other = vars.FindAny(name)) {
        ctx.Error(fmt::format("the shared var \"{}\" holds {}, not {}", name,
                              article(other->KindName()), article(wanted)));
        return;
    }
    ctx.Error(fmt::format("no shared var \"{}\"", name));
}

namespace {

// Every required field of `type` and its bases that `object` leaves out, reported.
bool HasRequiredFields(const TypeInfo& type, const nlohmann::json& object, DecodeContext& ctx) {
    bool ok = true;
    for (const TypeInfo* t = &type; t; t = t->base) {
        for (const FieldInfo& f : t->fields) {
            // Presence is what counts: a field given as null is not missing here, and whether null
            // is allowed is left to its codec.
            if (!f.rules.required || object.contains(f.name)) continue;
            // The path is extended by the absent key, so the message points to where the field
            // belongs.
            DecodeContext::PathScope scope(ctx, f.name);
            ctx.Error(fmt::format("{} needs the field \"{}\"", type.name, f.name));
            ok = false;
        }
    }
    return ok;
}

// The checks of `type` and its bases, on a record bound from `bind` alone.
bool PassesRecordChecks(const TypeInfo& type, const FieldBinder& bind, DecodeContext& ctx) {
    bool any = false;
    // Looks for a check first, so that types without one do not pay for a trial record.
    for (const TypeInfo* t = &type; t; t = t->base) any = any || t->check;
    if (!any || type.kind != TypeKind::Record || !type.makeRecord) return true;
    // Checks work on a real object, so a scratch record is made and filled by the binder with an
    // empty BindContext. It is dropped on return and is not the object the load goes on to fill.
    std::shared_ptr<void> record = type.makeRecord();
    bind(record.get(), BindContext{});
    // A check reports through the context and its result is not read, so failure shows as a rise
    // in the error count.
    const std::size_t before = ctx.errorCount();
    for (const TypeInfo* t = &type; t; t = t->base) {
        if (t->check) t->check(type.Upcast(record.get(), *t), ctx);
    }
    return ctx.errorCount() == before;
}

}  // namespace

// `object` must be a JSON object, since its members are read by key. The binder returned may keep
// a pointer to `type` and its bases, so they must outlive it.
std::optional<FieldBinder> DecodeFields(const TypeInfo& type, const nlohmann::json& object,
                                        DecodeContext& ctx,
                                        std::initializer_list<std::string_view> skip,
                                        FieldsGiven given) {
    std::vector<FieldBinder> binders;
    bool ok = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(skip.begin(), skip.end(), it.key()) != skip.end()) continue;
        DecodeContext::PathScope scope(ctx, it.key());
        const TypeInfo* owner = nullptr;
        // The search covers the bases too; `owner` receives the type that declares the field,
        // which matters for the address below.
        const FieldInfo* field = type.FindField(it.key(), &owner);
        if (!field) {
            std::vector<std::string> names;
            for (const TypeInfo* t = &type; t; t = t->base) {
                for (const FieldInfo& f : t->fields) names.push_back(f.name);
            }
            ctx.Error(fmt::format("unknown field \"{}\" of {}{}", it.key(), type.name,
                                  DidYouMean(it.key(), names)));
            ok = false;
            continue;
        }
        auto bind = field->Decode(*it, ctx);
        // The order matters: rules are checked after the codec has accepted the value, so a value
        // of the wrong kind yields the codec's message alone.
        if (!bind || !CheckFieldRules(field->rules, *it, ctx)) {
            ok = false;
            continue;
        }
        if (owner == &type) {
            binders.push_back(std::move(*bind));
        } else {
            // A field of a base expects a pointer to that base, while the combined binder is given
            // a pointer to `type`. The wrapper converts it on each run; without it the write could
            // land at the wrong address under multiple inheritance.
            binders.push_back(
                [self = &type, owner, bind = std::move(*bind)](void* obj, const BindContext& bc) {
                    bind(self->Upcast(obj, *owner), bc);
                });
        }
    }
    // Runs even after earlier faults, so that missing fields are reported together with bad ones.
    if (given == FieldsGiven::Whole && !HasRequiredFields(type, object, ctx)) ok = false;
    if (!ok) return std::nullopt;
    FieldBinder all = [binders = std::move(binders)](void* obj, const BindContext& bc) {
        for (const FieldBinder& b : binders) b(obj, bc);
    };
    // Last, because the checks need a record with the decoded fields written, and there is no
    // complete binder until every field has passed.
    if (!PassesRecordChecks(type, all, ctx)) return std::nullopt;
    return all;
}

std::string DidYouMean(std::string_view word, const std::vector<std::string>& options) {
    // Edit distance ignoring case: the fewest insertions, removals and replacements turning `a`
    // into `b`. One row of the usual table is kept and overwritten for each letter of `a`.
    auto distance = [](std::string_view a, std::string_view b) {
        std::vector<std::size_t> row(b.size() + 1);
        // Starting row: reaching the first j letters of `b` from nothing takes j insertions.
        for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
        for (std::size_t i = 1; i <= a.size(); ++i) {
            // `diag` holds the previous row's entry one column to the left, which the overwriting
            // would otherwise lose.
            std::size_t diag = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const std::size_t up = row[j];
                const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                                  std::tolower(static_cast<unsigned char>(b[j - 1]));
                // The three choices are to remove a letter of `a`, insert one of `b`, or replace,
                // which is free when the letters match. For "ab" and "b" the row goes from 0 1 to
                // 1 1 to 2 1, so the distance is 1.
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same ? 0 : 1)});
                diag = up;
            }
        }
        return row[b.size()];
    };
    const std::string* best = nullptr;
    std::size_t bestDistance = 0;
    for (const std::string& o : options) {
        const std::size_t d = distance(word, o);
        // On a tie the earlier option is kept; DecodeFields lists a type's own fields before those
        // of its bases.
        if (!best || d < bestDistance) {
            best = &o;
            bestDistance = d;
        }
    }
    // Up to two edits are allowed, and more for long words: 12 letters allow 12 / 4 = 3. So "sped"
    // suggests "speed", at distance 1. With no options there is no suggestion.
    if (!best || bestDistance > std::max<std::size_t>(2, word.size() / 4)) return "";
    return fmt::format(" (did you mean \"{}\"?)", *best);
}

}  // namespace codec_detail
}  // namespace duel
