/*
 * Shortens a number by cutting its decimal text, so no digit is rounded up.
 */
#include "game/reactive/LargeNumberFormatter.h"

#include "game/reactive/NumberText.h"

namespace duel {

std::string LargeNumberFormatter::Format(double value) const {
    // NaN fails this comparison and goes on to the text checks.
    if (value < 1.0) return "0";
    const std::string digits = FormatWholeNumber(value);
    if (digits == "Infinity") return "Inf";
    if (digits.size() < 4) return digits;  // also "NaN"

    std::string head = digits.substr(0, 3);
    // 12345 has 5 digits: dot is 2, "123" becomes "12.3" and e = 4 / 3 = 1 adds "k".
    const std::size_t dot = digits.size() % 3;
    if (dot != 0) head.insert(dot, ".");
    const int e = static_cast<int>((digits.size() - 1) / 3);
    if (e < static_cast<int>(StringUnits.size()))
        return head + std::string(StringUnits[static_cast<std::size_t>(e)]);
    return head + GetNewIndex(e - static_cast<int>(StringUnits.size()));
}

std::string LargeNumberFormatter::GetNewIndex(int index) {
    // The largest double has 309 digits (index 61), far inside two letters.
    std::string out;
    // Index 61 gives 'c' (61 / 26 = 2) and 'j' (remainder 9).
    out += static_cast<char>('a' + index / 26);
    out += static_cast<char>('a' + index % 26);
    return out;
}

}  // namespace duel
