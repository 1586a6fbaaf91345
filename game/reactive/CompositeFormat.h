#pragma once
// Composite formatting of one text argument, as designers write label patterns:
// "{0}", "x{0}", "{0} coins", "Level {0,3}".
//
// A format item is "{0}", optionally with an alignment ("{0,5}" pads to 5
// characters on the left, "{0,-5}" on the right) and a format string after a
// colon, which a text argument ignores ("{0:N0}" is "{0}"). "{{" and "}}" stand
// for single braces. Any other brace, or an item for another argument than 0, is
// a fault in the pattern: the result is then nothing and `error` says what and
// where.

#include <optional>
#include <string>
#include <string_view>

namespace duel {

std::optional<std::string> FormatComposite(std::string_view pattern, std::string_view argument,
                                           std::string* error = nullptr);

}  // namespace duel
