#pragma once
// How deeply a JSON text nests its arrays and objects, found without parsing it.
//
// Every file the game reads is JSON, and the JSON library builds, copies, prints and
// destroys a nested value by recursion: a value nested tens of thousands deep (a damaged
// or hostile save) overflows the stack before any error can be reported. Checking the
// depth first lets the reader refuse such a file with a message instead. Brackets inside
// strings and comments ("//" and "/* */", which asset files may carry) do not count.

#include <cstddef>
#include <string_view>

namespace duel {

// The deepest nesting any file of the game needs is far below this (the shipped assets
// reach 16, a save 3).
inline constexpr std::size_t kMaxJsonNesting = 256;

// Whether `text` opens more than `limit` arrays or objects inside one another.
bool JsonNestsDeeperThan(std::string_view text, std::size_t limit);

}  // namespace duel
