#pragma once
// Numbers as the game's labels write them, with the two custom patterns they use:
//
//   "#"     a whole number, no separators, no leading zero: 1234.5 -> "1235",
//           0.4 -> "" (nothing)
//   "#.##"  at most two decimals, no trailing zeros, no leading zero:
//           0.5 -> ".5", 2.25 -> "2.25", 3.10 -> "3.1", 0 -> "" (nothing)
//
// As on the phones the game shipped on, a double is first taken to 15
// significant digits and that decimal form is then rounded, halves away from
// zero (so 2.5 -> "3" and 1e20 + 1 -> "100000000000000000000"). A negative sign
// shows only when something else does. Infinities give "Infinity" and
// "-Infinity", NaN gives "NaN".

#include <string>

namespace duel {

std::string FormatWholeNumber(double value);
std::string FormatTwoDecimals(double value);

}  // namespace duel
