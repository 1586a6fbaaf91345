/*
 * Keeps the loaded languages in a map by code and looks terms up in the current one. LoadFolder
 * hands each file to LoadFile, which parses it and, like AddLanguage, passes the record to Insert,
 * where clashes are refused and a starting language may be picked. A switch of language goes
 * through MakeCurrent, which tells the listeners; Insert tells them itself when it replaces the
 * current language's terms. Loading problems come back as strings already logged by Logged.
 */
#include "platform/localization/Localization.h"
#include "platform/base/JsonNesting.h"

#include "platform/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace duel {

namespace {

// Folds only A to Z, so other UTF-8 letters must match byte for byte: "É" and "é" differ. The
// sizes are compared first, which keeps std::equal from reading past the end of `b`.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// Logs and passes the list through, so a failing path can do both in its return statement. A list
// that has been through here must not go through again, or its errors are logged twice.
std::vector<std::string> Logged(std::vector<std::string> errors) {
    for (const std::string& e : errors) log::Error("Localization: {}", e);
    return errors;
}

}  // namespace

std::vector<std::string> Localization::LoadFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return Logged({fmt::format("{}: no such folder of language files", folder.string())});
    }
    std::vector<fs::path> files;
    // The error_code forms report a failure in `ec` instead of throwing. A failed step ends the
    // loop, and the check below then returns before anything from a half-read list is loaded.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() == ".json" && it->is_regular_file(ec)) files.push_back(path);
    }
    if (ec)
        return Logged(
            {fmt::format("{}: cannot list the folder: {}", folder.string(), ec.message())});
    if (files.empty()) {
        return Logged({fmt::format("{}: holds no language file (*.json)", folder.string())});
    }
    // Directory order is unspecified. Sorting makes the outcome repeatable: of two new languages
    // that clash, the one loaded first stays.
    std::sort(files.begin(), files.end());
    std::vector<std::string> errors;
    for (const fs::path& file : files) {
        std::vector<std::string> fileErrors = LoadFile(file);  // logs its own
        errors.insert(errors.end(), fileErrors.begin(), fileErrors.end());
    }
    return errors;
}

std::vector<std::string> Localization::LoadFile(const std::filesystem::path& file) {
    const std::string label = file.string();
    std::error_code ec;
    // On some platforms a folder opens as a stream and fails only when read, so it is ruled out
    // first to give a clear message.
    if (std::filesystem::is_directory(file, ec)) {
        return Logged({fmt::format("{}: is a folder, not a language file", label)});
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return Logged({fmt::format("{}: cannot open the file", label)});
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Logged({fmt::format("{}: cannot read the file", label)});
    // Comes before the parse, so text nested beyond the limit never reaches the parser.
    if (JsonNestsDeeperThan(text.view(), kMaxJsonNesting))
        return Logged({fmt::format("{}: nests deeper than {} levels", label, kMaxJsonNesting)});

    LanguageFile language;
    std::vector<std::string> errors;
    if (!ParseLanguageFile(text.str(), file.stem().string(), label, language, errors)) {
        return Logged(std::move(errors));
    }

    // A name clash is reported against the file, like the other problems.
    if (std::optional<std::string> clash = Insert(std::move(language))) {
        return Logged({fmt::format("{}: {}", label, *clash)});
    }
    return {};
}

std::vector<std::string> Localization::AddLanguage(LanguageFile language) {
    if (std::optional<std::string> problem = Insert(std::move(language))) return Logged({*problem});
    return {};
}

std::optional<std::string> Localization::Insert(LanguageFile language) {
    if (language.code.empty()) return "the language has no code";
    if (language.name.empty()) return fmt::format("language \"{}\" has no name", language.code);
    for (const auto& [code, other] : languages_) {
        // The entry about to be replaced cannot clash with its own replacement, so a reload may
        // keep its name.
        if (code == language.code) continue;
        // Find accepts a code or a name, so a name may not equal another language's name or code.
        // With English ("en") loaded, a language "fr" named "EN" is refused, and the map is still
        // unchanged at this point.
        if (EqualsIgnoringCase(other.name, language.name) ||
            EqualsIgnoringCase(other.code, language.name) ||
            EqualsIgnoringCase(other.name, language.code)) {
            return fmt::format("language \"{}\" ({}) clashes with the loaded language \"{}\" ({})",
                               language.name, language.code, other.name, other.code);
        }
    }
    // Copied because `language` is moved from in the next statement, while the code is still
    // needed after it.
    const std::string code = language.code;
    languages_.insert_or_assign(code, std::move(language));
    // Terms may have been added: let a term missing before be reported again.
    std::erase_if(reportedMissing_, [&](const auto& entry) { return entry.first == code; });
    if (code == current_) {
        languageChanged_.Emit(std::string(current_));  // its texts changed under the listeners
    } else {
        ChooseStartingLanguage();
    }
    return std::nullopt;
}

std::vector<Localization::Language> Localization::Languages() const {
    std::vector<Language> result;
    result.reserve(languages_.size());
    for (const auto& [code, language] : languages_) result.push_back({code, language.name});
    return result;
}

bool Localization::HasLanguage(std::string_view codeOrName) const {
    return Find(codeOrName) != nullptr;
}

bool Localization::SetLanguage(std::string_view codeOrName) {
    const LanguageFile* language = Find(codeOrName);
    if (language == nullptr) return false;
    // Set even when that language is already current: from here on, loading more languages no
    // longer switches it.
    chosen_ = true;
    MakeCurrent(language->code);
    return true;
}

std::string Localization::CurrentLanguageName() const {
    // Before the first load current_ is empty and finds nothing, as Insert refuses an empty code.
    const auto it = languages_.find(current_);
    return it == languages_.end() ? std::string() : it->second.name;
}

std::string Localization::Get(std::string_view term) const {
    const auto language = languages_.find(current_);
    if (language != languages_.end()) {
        const auto text = language->second.terms.find(term);
        if (text != language->second.terms.end()) return text->second;
    }
    // emplace succeeds only on the first miss of this pair, so a screen asking every frame logs
    // once. Insert removes a language's pairs when its terms are replaced.
    if (reportedMissing_.emplace(current_, std::string(term)).second) {
        if (language == languages_.end()) {
            log::Warning("Localization: no language is loaded; term \"{}\" shows its key", term);
        } else {
            log::Warning("Localization: term \"{}\" has no text in {} ({}); it shows its key", term,
                         language->second.name, current_);
        }
    }
    return std::string(term);
}

// Unlike Get, this neither logs nor marks the term as reported, so it suits probing for optional
// terms.
bool Localization::Has(std::string_view term) const {
    const auto language = languages_.find(current_);
    return language != languages_.end() && language->second.terms.contains(term);
}

// The result points into languages_ and stays valid while other languages are added, since map
// nodes do not move.
const LanguageFile* Localization::Find(std::string_view codeOrName) const {
    // Codes first: a code is what prefs and commands store.
    for (const auto& [code, language] : languages_) {
        if (EqualsIgnoringCase(code, codeOrName)) return &language;
    }
    for (const auto& [code, language] : languages_) {
        if (EqualsIgnoringCase(language.name, codeOrName)) return &language;
    }
    return nullptr;
}

void Localization::ChooseStartingLanguage() {
    if (chosen_ || languages_.empty()) return;
    // The map is ordered, so begin() is the lowest code. Loading "fr", then "de", then "en" makes
    // "fr" current and leaves it so until...
    MakeCurrent(languages_.contains("en") ? std::string("en") : languages_.begin()->first);
}

void Localization::MakeCurrent(const std::string& code) {
    // Choosing the current language again sends no signal. Otherwise current_ is set before Emit,
    // so a listener calling Get already reads the new texts.
    if (code == current_) return;
    current_ = code;
    // A copy: a listener may change the language again while others are called.
    languageChanged_.Emit(std::string(current_));
}

}  // namespace duel
