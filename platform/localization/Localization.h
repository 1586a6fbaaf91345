#pragma once
// Translated terms per language and the current language.
//
// Languages come from language files (format in LanguageFile.h: one JSON file per
// language, named after its code, under assets/localization/). A language is
// named either by its code ("en", the file name) or by its name ("English");
// both are matched without regard to ASCII case.
//
// Until SetLanguage succeeds, the current language is English ("en") when it is
// loaded, the game's own language, else the first language by code; the game
// sets the player's choice after loading.
//
// Get(term) gives the term's text in the current language. A term the language
// lacks (or any term while no language is loaded) shows the term itself, and is
// logged as a warning once per language and term.
//
// Loading never throws: each problem is returned as "<file>: <what is wrong>" and
// logged as an error. A file with any problem adds nothing, and a language that
// was loaded before keeps its terms. Main thread only.

#include "platform/base/Signal.h"
#include "platform/localization/LanguageFile.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace duel {

class Localization {
  public:
    struct Language {
        std::string code;
        std::string name;
    };

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Loads every "*.json" file directly in `folder`, in file-name order; other
    // files are ignored. A folder that is missing or holds no language file is an
    // error. Returns the problems found, empty when everything loaded.
    std::vector<std::string> LoadFolder(const std::filesystem::path& folder);

    // Loads one language file; its code is the file name without extension. A
    // language of the same code is replaced when the file is sound.
    std::vector<std::string> LoadFile(const std::filesystem::path& file);

    // Adds (or replaces) a language from a record, as LoadFile does after parsing.
    // Returns the problems (an empty code or name, a name another language has).
    std::vector<std::string> AddLanguage(LanguageFile language);

    // The loaded languages, ordered by code.
    std::vector<Language> Languages() const;
    bool HasLanguage(std::string_view codeOrName) const;

    // Makes that language current and returns true; an unknown language changes
    // nothing and returns false. LanguageChanged fires when the language differs.
    bool SetLanguage(std::string_view codeOrName);

    // The current language's code and name; empty while no language is loaded.
    const std::string& CurrentLanguage() const { return current_; }
    std::string CurrentLanguageName() const;

    // The term's text in the current language, or the term itself when missing.
    std::string Get(std::string_view term) const;
    // True when the current language has a text for the term.
    bool Has(std::string_view term) const;

    // Fires with the current language's code after it changed (also when the
    // first language loaded becomes current) or after its terms were reloaded.
    Signal<const std::string&>& LanguageChanged() { return languageChanged_; }

  private:
    // Adds or replaces; the problem when the language cannot be added.
    std::optional<std::string> Insert(LanguageFile language);
    const LanguageFile* Find(std::string_view codeOrName) const;
    void ChooseStartingLanguage();
    void MakeCurrent(const std::string& code);

    std::map<std::string, LanguageFile, std::less<>> languages_;
    std::string current_;
    bool chosen_ = false;  // SetLanguage succeeded at least once
    mutable std::set<std::pair<std::string, std::string>, std::less<>> reportedMissing_;
    Signal<const std::string&> languageChanged_;
};

}  // namespace duel
