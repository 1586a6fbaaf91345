/*
 * Loads JSON text and reads typed values out of it, turning each problem into a message in the
 * caller's error list instead of an exception. A loader takes a file through ReadNamedFile and
 * ReadTextFile, hands the text to Reader::Parse, then walks the result with the Expect and typed
 * getters. Those record a failure and return a fallback, so one pass can collect several errors.
 * The reader remembers how long the list was when it was built, so failed() ignores messages left
 * by earlier files.
 */
#include "platform/animation/AnimationJson.h"
#include "platform/base/JsonNesting.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace duel::animation_json {

namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] ": drop that.
std::string ParseMessage(const nlohmann::json::exception& e) {
    std::string_view message = e.what();
    if (!message.empty() && message.front() == '[') {
        // The exception name and number vary in length, so the end of the prefix is searched for;
        // a message without "] " is kept whole.
        const std::size_t end = message.find("] ");
        if (end != std::string_view::npos) message.remove_prefix(end + 2);
    }
    return std::string(message);
}

}  // namespace

// The label is copied but the error list is held by reference, so the list must outlive the
// reader.
Reader::Reader(std::string_view label, std::vector<std::string>& errors)
    : label_(label), errors_(errors), errorsBefore_(errors.size()) {}

bool Reader::Parse(std::string_view text, Json& out) {
    // One set of seen keys per open object; arrays push an empty marker so that
    // object_end always pops its own set.
    std::vector<std::set<std::string>> seen;
    std::vector<std::string> duplicates;
    // The callback only watches: it returns true for every event, so nothing is dropped from the
    // parsed value. A key written three times in one object is recorded twice, once per repeat.
    auto watch = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                seen.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                if (!seen.empty()) seen.pop_back();
                break;
            case Json::parse_event_t::key:
                if (!seen.empty() && !seen.back().insert(parsed.get<std::string>()).second) {
                    duplicates.push_back(parsed.get<std::string>());
                }
                break;
            default:
                break;
        }
        return true;
    };
    try {
        out = Json::parse(text.begin(), text.end(), watch);
    } catch (const nlohmann::json::exception& e) {
        // The base exception type also covers numbers too large for a double, which the library
        // reports as out_of_range. Duplicates seen before the failure are not reported.
        Fail("", fmt::format("not valid JSON: {}", ParseMessage(e)));
        return false;
    }
    for (const auto& key : duplicates)
        Fail("", fmt::format("key \"{}\" appears twice in one object", key));
    return duplicates.empty();
}

// Only appends, so the caller decides whether to go on. An empty path means the document as a
// whole and leaves out the middle part.
void Reader::Fail(std::string_view path, std::string_view what) {
    if (path.empty()) {
        errors_.push_back(fmt::format("{}: {}", label_, what));
    } else {
        errors_.push_back(fmt::format("{}: {}: {}", label_, path, what));
    }
}

bool Reader::ExpectObject(const Json& value, std::string_view path) {
    if (value.is_object()) return true;
    Fail(path, fmt::format("expected an object, got {}", value.type_name()));
    return false;
}

bool Reader::ExpectArray(const Json& value, std::string_view path) {
    if (value.is_array()) return true;
    Fail(path, fmt::format("expected an array, got {}", value.type_name()));
    return false;
}

// Reports every unknown key instead of stopping at the first. Call it after ExpectObject: for an
// array, items() gives the indices as keys, so "0" would be reported as unknown.
void Reader::CheckKeys(const Json& object, std::string_view path,
                       std::initializer_list<std::string_view> allowed) {
    for (const auto& item : object.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || item.key() == a;
        if (!known) Fail(path, fmt::format("unknown key \"{}\"", item.key()));
    }
}

// Integers count as numbers too, so 2 and 2.0 both read as 2.f.
float Reader::Number(const Json& value, std::string_view path, float fallback) {
    if (value.is_number()) {
        const double d = value.get<double>();
        if (std::isfinite(d)) return static_cast<float>(d);
    }
    Fail(path, fmt::format("expected a finite number, got {}", value.dump()));
    return fallback;
}

bool Reader::Bool(const Json& value, std::string_view path, bool fallback) {
    if (value.is_boolean()) return value.get<bool>();
    Fail(path, fmt::format("expected true or false, got {}", value.dump()));
    return fallback;
}

// A valid text is never empty, so an empty result tells the caller that an error was recorded.
std::string Reader::Text(const Json& value, std::string_view path) {
    if (value.is_string() && !value.get_ref<const std::string&>().empty())
        return value.get<std::string>();
    Fail(path, fmt::format("expected a non-empty text, got {}", value.dump()));
    return {};
}

bool ReadNamedFile(const std::filesystem::path& file, std::string_view suffix,
                   std::string_view kind, std::string& name, std::string& text,
                   std::vector<std::string>& errors) {
    name = file.filename().string();
    // The size test is strict, so a file named just ".clip.json" is refused rather than given an
    // empty name. "walk.clip.json" has 14 characters; cutting the 10 of the suffix leaves "walk".
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) {
        errors.push_back(
            fmt::format("{}: a {} file's name must end in \"{}\"", file.string(), kind, suffix));
        return false;
    }
    // Until this succeeds, `name` still holds the full file name, so use it only when the function
    // returns true.
    if (!ReadTextFile(file, text, errors)) return false;
    name.resize(name.size() - suffix.size());
    return true;
}

bool ReadTextFile(const std::filesystem::path& file, std::string& text,
                  std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(fmt::format("{}: cannot be read", file.string()));
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    // Depth is checked on the raw text, before a parser sees it. `text` is already filled by then,
    // even when the result is false.
    if (JsonNestsDeeperThan(text, kMaxJsonNesting)) {
        errors.push_back(
            fmt::format("{}: nests deeper than {} levels", file.string(), kMaxJsonNesting));
        return false;
    }
    return true;
}

// Key("", "bones") gives "bones", Key("bones", "Hips") gives "bones.Hips", and
// Index("bones.Hips.position", 2) gives "bones.Hips.position[2]".
std::string Key(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string Index(std::string_view path, std::size_t index) {
    return fmt::format("{}[{}]", path, index);
}

}  // namespace duel::animation_json
