#pragma once
// The three kinds of entry a PrefsStore holds, and the map of entries by key.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace duel {

// An integer (32-bit), float (32-bit) or text entry. The alternative is the entry's kind.
using PrefsValue = std::variant<std::int32_t, float, std::string>;

// Entries by key, sorted so that a saved file is the same for the same contents.
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

// Same kind and same value; floats compare by their bits, so NaN equals the same
// NaN and 0 differs from -0 (each such write is a real change to what is stored).
bool SamePrefsValue(const PrefsValue& a, const PrefsValue& b);

}  // namespace duel
