#pragma once
// One language's terms, and the parser of the file format that holds them.
//
// The format, one file per language, named after its language code
// (assets/localization/en.json, fr.json, ...):
//
//   { "language": "English", "terms": { "Play": "Play", "NoThanks": "No, thanks" } }
//
// "language" is the name shown to the player and accepted by SetLanguage next to
// the code; "terms" maps each term (the key the game asks for) to its text, in
// UTF-8. Both are required and nothing else may appear. One file per language
// keeps a translator's work in one file, lets a language be added without
// touching the others, and a broken file costs only its own language.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace duel {

struct LanguageFile {
    std::string code;  // the file name without ".json"
    std::string name;  // "language"
    std::map<std::string, std::string, std::less<>> terms;
};

// Parses the text of one language file. `code` becomes the language's code and
// `fileLabel` starts every error message. On any problem, appends one message per
// problem found ("<fileLabel>: <what is wrong>") to `errors` and returns false;
// `out` is then unspecified. Never throws for bad input.
bool ParseLanguageFile(std::string_view text, std::string_view code, std::string_view fileLabel,
                       LanguageFile& out, std::vector<std::string>& errors);

}  // namespace duel
