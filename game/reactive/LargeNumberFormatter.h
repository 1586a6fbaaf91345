#pragma once
// LargeNumberFormatter: a big amount in three digits and a unit, as coin labels
// show it: 999, 1.00k, 12.3k, 123k, 1.23m, ... The three digits are cut, not
// rounded (1999 is 1.99k).
//
// Format(value):
//   below 1 (every negative value too): "0"; +infinity: "Inf"; NaN: "NaN"
//   the value as a whole number (FormatWholeNumber); under 4 digits: that text
//   otherwise its first three digits, with a point after the first or second when
//   the digit count is not a multiple of 3, followed by the unit of
//   e = (digit count - 1) / 3: StringUnits[e] for e < 41, else GetNewIndex(e - 41).

#include <array>
#include <string>
#include <string_view>

namespace duel {

class LargeNumberFormatter {
  public:
    // Unit suffixes by thousands exponent. "n" and "N" stand twice (15-16, 29-30),
    // as players have always seen them.
    static constexpr std::array<std::string_view, 41> StringUnits = {
        "",  "k", "m", "b", "t", "q", "Q", "u", "U", "s", "S", "p", "P", "o",
        "O", "n", "N", "d", "D", "g", "G", "h", "H", "l", "L", "i", "I", "j",
        "J", "n", "N", "c", "C", "x", "X", "w", "W", "y", "Y", "z", "Z"};

    std::string Format(double value) const;

    // Two lower-case letters for exponents past the table: the letter at index / 26
    // then the one at index % 26 (0 is "aa", 1 "ab", 26 "ba"). index must be >= 0.
    static std::string GetNewIndex(int index);
};

}  // namespace duel
