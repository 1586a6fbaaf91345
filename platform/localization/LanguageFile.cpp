/*
 * Reads one language file's JSON into a record and gathers as many problems as it can in one pass.
 * Duplicate keys are caught by a callback during parsing, because the finished object no longer
 * shows them. The shape of the root, the language name and the terms are then checked on that
 * object. Only invalid JSON or a root that is not an object ends the work early.
 */
#include "platform/localization/LanguageFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace duel {

namespace {

using nlohmann::json;

// nlohmann's messages start with "[json.exception.parse_error.101] ": drop that.
std::string ParseMessage(const json::exception& e) {
    // A view into the exception's own text, copied into a string before the exception goes away.
    std::string_view message = e.what();
    if (!message.empty() && message.front() == '[') {
        const std::size_t end = message.find("] ");
        if (end != std::string_view::npos) message.remove_prefix(end + 2);
    }
    return std::string(message);
}

}  // namespace

bool ParseLanguageFile(std::string_view text, std::string_view code, std::string_view fileLabel,
                       LanguageFile& out, std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so success is judged by growth: 3 on entry and
    // still 3 at the end is true, 4 is false.
    const std::size_t errorsBefore = errors.size();
    auto fail = [&](std::string what) { errors.push_back(fmt::format("{}: {}", fileLabel, what)); };

    // The parsed object keeps only the last of two equal keys, so duplicates are
    // caught while parsing: a term written twice would otherwise lose one text.
    std::set<std::string> topKeys;
    // Shared by the whole parse, so a term repeated across two "terms" objects is reported too.
    std::set<std::string> termKeys;
    std::string currentTopKey;
    auto watchKeys = [&](int depth, json::parse_event_t event, json& parsed) {
        if (event != json::parse_event_t::key) return true;
        const std::string& key = parsed.get_ref<const std::string&>();
        // Keys of the root object arrive at depth 1 and keys one object further in at depth 2:
        // "terms" is seen at 1, "Play" inside it at 2. Depth alone does not name the parent, hence
        // currentTopKey.
        if (depth == 1) {
            currentTopKey = key;
            if (!topKeys.insert(key).second) fail(fmt::format("key \"{}\" appears twice", key));
        } else if (depth == 2 && currentTopKey == "terms") {
            if (!termKeys.insert(key).second) fail(fmt::format("term \"{}\" appears twice", key));
        }
        // Returning false would drop the key from the parsed result.
        return true;
    };

    json root;
    try {
        root = json::parse(text.begin(), text.end(), watchKeys);
    } catch (const json::exception& e) {
        errors.resize(errorsBefore);  // key checks of a half-read file mean nothing
        fail(fmt::format("not valid JSON: {}", ParseMessage(e)));
        return false;
    }

    if (!root.is_object()) {
        fail(fmt::format("expected an object with \"language\" and \"terms\", got {}",
                         root.type_name()));
        return false;
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "language" && key != "terms") {
            fail(
                fmt::format("unknown key \"{}\" (a language file has only \"language\" and "
                            "\"terms\")",
                            key));
        }
    }

    // A reused record must be emptied first: emplace below does not overwrite, so an old text
    // would win over the new one.
    out.code = std::string(code);
    out.name.clear();
    out.terms.clear();

    const auto language = root.find("language");
    if (language == root.end()) {
        fail("\"language\" is missing (the language's name, such as \"English\")");
    } else if (!language->is_string()) {
        fail(fmt::format("\"language\" must be a text, got {}", language->type_name()));
    } else if (language->get_ref<const std::string&>().empty()) {
        fail("\"language\" is empty");
    } else {
        out.name = language->get<std::string>();
    }

    const auto terms = root.find("terms");
    if (terms == root.end()) {
        fail("\"terms\" is missing (an object of term: text)");
    } else if (!terms->is_object()) {
        fail(fmt::format("\"terms\" must be an object of term: text, got {}", terms->type_name()));
    } else {
        for (const auto& [term, value] : terms->items()) {
            if (term.empty()) {
                fail("a term has an empty name");
            } else if (!value.is_string()) {
                fail(fmt::format("term \"{}\" must be a text, got {}", term, value.type_name()));
            } else {
                out.terms.emplace(term, value.get<std::string>());
            }
        }
    }
    return errors.size() == errorsBefore;
}

}  // namespace duel
