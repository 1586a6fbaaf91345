#pragma once
// Upper-casing of UTF-8 texts, for labels shown in capitals.
//
// Covers the letters of the game's languages: ASCII, Latin-1 and Latin
// Extended-A (French, German, Spanish, Polish...), Greek and Cyrillic. Letters
// whose capital is longer (German sharp s) stay as they are, as the player's
// phone did it; bytes that are not valid UTF-8 pass through unchanged.

#include <string>
#include <string_view>

namespace duel {

std::string UpperCase(std::string_view text);

}  // namespace duel
