#pragma once
// LocalizedString: a text that designers give as a localisation term (an upgrade's
// name, a label's prefix) and that is shown in the player's current language.

#include <string>

namespace duel {

class Localization;

struct LocalizedString {
    std::string term;  // the term looked up; empty for no text

    bool IsEmpty() const { return term.empty(); }
    // The term's text in `localization`'s current language. Without a localization
    // (null) the term itself shows, as it does for a term the language lacks.
    std::string Get(const Localization* localization) const;
};

}  // namespace duel
