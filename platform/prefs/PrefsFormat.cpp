#include "platform/prefs/PrefsFormat.h"

#include "platform/base/JsonNesting.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace duel::prefs_format {
namespace {

using json = nlohmann::ordered_json;  // keeps "format" and "version" at the top of the file

json FloatToJson(float f) {
    // Tested before the infinities because NaN compares false with everything, including in the
    // sign test below.
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    // The double holds the float exactly and is printed with enough digits to
    // read back as the same double, hence as the same float.
    return static_cast<double>(f);
}

json EntryToJson(const PrefsValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return {{"kind", "int"}, {"value", *i}};
    if (const auto* f = std::get_if<float>(&value))
        return {{"kind", "float"}, {"value", FloatToJson(*f)}};
    return {{"kind", "text"}, {"value", std::get<std::string>(value)}};
}

bool IntFromJson(const json& v, std::int32_t& out) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() ||
        i > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(i);
    return true;
}

bool FloatFromJson(const json& v, float& out) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "nan")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "inf")
            out = std::numeric_limits<float>::infinity();
        else if (s == "-inf")
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // A hand-edited number may not be a float exactly; it rounds. One beyond the
    // float range is a damaged entry rather than an infinity.
    if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// A value as a message shows it: never the whole of a long one.
std::string Shown(const json& v) {
    constexpr std::size_t kMax = 60;
    std::string text = v.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

// The key as a JSON pointer token ("~" and "/" escaped), so a message points at the entry.
std::string PointerToken(const std::string& key) {
    std::string token;
    for (char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

bool EntryFromJson(const std::string& key, const json& e, PrefsValue& out, std::string& error) {
    const std::string where = "/entries/" + PointerToken(key);
    if (!e.is_object() || !e.contains("kind") || !e.contains("value") || !e["kind"].is_string()) {
        error = where + ": an entry must be an object with a text \"kind\" and a \"value\"";
        return false;
    }
    const auto& kind = e["kind"].get_ref<const std::string&>();
    const json& v = e["value"];
    if (kind == "int") {
        std::int32_t i = 0;
        if (!IntFromJson(v, i)) {
            error = where + ": value " + Shown(v) + " is not a 32-bit integer";
            return false;
        }
        out = i;
    } else if (kind == "float") {
        float f = 0;
        if (!FloatFromJson(v, f)) {
            error = where + ": value " + Shown(v) + " is not a float";
            return false;
        }
        out = f;
    } else if (kind == "text") {
        if (!v.is_string()) {
            error = where + ": value " + Shown(v) + " is not a text";
            return false;
        }
        out = v.get<std::string>();
    } else {
        error = where + ": unknown entry kind \"" + kind + "\" (expected int, float or text)";
        return false;
    }
    return true;
}

}  // namespace

Encoded Encode(const PrefsEntries& entries) {
    json doc = {{"format", "duel-prefs"}, {"version", kVersion}, {"entries", json::object()}};
    // The reference stays valid because no further member is added to the top level of the
    // document while it is in use.
    json& out = doc["entries"];
    for (const auto& [key, value] : entries) out[key] = EntryToJson(value);
    Encoded encoded;
    try {
        // By default dump throws a type_error on a string that is not valid UTF-8, which is what
        // leads to the second attempt.
        encoded.text = doc.dump(2);
    } catch (const json::type_error&) {
        // Invalid UTF-8 in a key or a text: keep every other byte rather than refuse
        // to save the player's progress at all.
        encoded.text = doc.dump(2, ' ', false, json::error_handler_t::replace);
        encoded.replacedInvalidUtf8 = true;
    }
    encoded.text += '\n';
    return encoded;
}

bool Decode(std::string_view text, PrefsEntries& out, std::string& error) {
    out.clear();
    if (JsonNestsDeeperThan(text, kMaxJsonNesting)) {
        error = fmt::format("it nests deeper than {} levels", kMaxJsonNesting);
        return false;
    }
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    if (!doc.is_object()) {
        error = "the document is not a JSON object";
        return false;
    }
    if (!doc.contains("version") || !doc["version"].is_number_integer()) {
        error = "/version: missing or not an integer";
        return false;
    }
    if (doc["version"].get<std::int64_t>() != kVersion) {
        error = "/version: unsupported format version " + Shown(doc["version"]) +
                " (this build reads " + std::to_string(kVersion) + ")";
        return false;
    }
    if (!doc.contains("entries") || !doc["entries"].is_object()) {
        error = "/entries: missing or not an object";
        return false;
    }
    PrefsEntries entries;
    for (const auto& [key, e] : doc["entries"].items()) {
        PrefsValue value;
        if (!EntryFromJson(key, e, value, error)) return false;
        entries.emplace(key, std::move(value));
    }
    out = std::move(entries);
    return true;
}

}  // namespace duel::prefs_format
