#pragma once
// The text form of a PrefsStore file (internal to the prefs module).
//
//   {
//     "format": "duel-prefs",
//     "version": 1,
//     "entries": {
//       "level":  { "kind": "int",   "value": 3 },
//       "volume": { "kind": "float", "value": 0.5 },
//       "name":   { "kind": "text",  "value": "Ada" }
//     }
//   }
//
// A float is written as the exact decimal of its value, so it reads back bit for
// bit; infinities and NaN, which JSON numbers cannot hold, are the texts "inf",
// "-inf" and "nan".

#include "platform/prefs/PrefsValue.h"

#include <string>
#include <string_view>

namespace duel::prefs_format {

inline constexpr int kVersion = 1;

struct Encoded {
    std::string text;
    // A key or text that was not valid UTF-8; its bad bytes were written as U+FFFD.
    bool replacedInvalidUtf8 = false;
};

Encoded Encode(const PrefsEntries& entries);

// Parses a whole file. On failure returns false, leaves `out` empty and says in
// `error` what is wrong (with the JSON path of the offending part).
bool Decode(std::string_view text, PrefsEntries& out, std::string& error);

}  // namespace duel::prefs_format
