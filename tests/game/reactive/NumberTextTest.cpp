/*
 * Pins the exact text of doubles in two styles. LargeNumberFormatter shortens a number to three
 * digits and a unit, while the pattern functions write it out with no decimals or at most two.
 * Tables pair values with expected texts, and the trace names the row that failed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/reactive/LargeNumberFormatter.h"
#include "game/reactive/NumberText.h"

namespace duel {
namespace {

// 10^(digits - 1): the smallest number of that many digits.
double PowerOfTen(int digits) {
    // Four digits give 10^3 = 1000; 309 give 1e308, the last power of ten a double can hold.
    return std::pow(10.0, digits - 1);
}

// Values below 1 show as 0, others round to a whole number first, so 999.5 becomes 1000 and moves
// up to k. The three digits are then cut, not rounded: 1999 gives 1.99k, but 1999.99 is already
// 2000 and gives 2.00k.
TEST(LargeNumberFormatter, ShortTexts) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.7, "0"},
        {-5.0, "0"},
        {-1e30, "0"},
        {0.0, "0"},
        {1.0, "1"},
        {1.4, "1"},
        {1.5, "2"},
        {2.5, "3"},  // halves away from zero
        {999.0, "999"},
        {999.4, "999"},
        {999.5, "1.00k"},
        {1000.0, "1.00k"},
        {1999.0, "1.99k"},
        {1999.99, "2.00k"},
        {12345.0, "12.3k"},
        {123456.0, "123k"},
        {1234567.0, "1.23m"},
        {987654321.0, "987m"},
        {1e9, "1.00b"},
        {1e12, "1.00t"},
        {std::numeric_limits<double>::infinity(), "Inf"},
        {std::nan(""), "NaN"},
    };
    const LargeNumberFormatter formatter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatter.Format(c.value), c.text);
    }
}

// The unit's index is (digits - 1) / 3 and the remainder sets the digits before the point: 45
// digits give index 14, remainder 2, hence 100O. From index 41 on, letter pairs take over.
TEST(LargeNumberFormatter, UnitsByDigitCountUpToTwoLetterUnits) {
    const struct {
        int digits;
        const char* text;
    } cases[] = {
        {4, "1.00k"},    {7, "1.00m"},    {45, "100O"},    {46, "1.00n"},  // 10^45: exponent 15
        {49, "1.00N"},   {88, "1.00n"},   {91, "1.00N"},  // the pair again at 29, 30
        {123, "100Z"},   {124, "1.00aa"}, {125, "10.0aa"}, {127, "1.00ab"},
        {202, "1.00ba"},  // exponent 67: index 26
        {309, "100cj"},   // the largest doubles
    };
    const LargeNumberFormatter formatter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(formatter.Format(PowerOfTen(c.digits)), c.text);
    }
    // The largest finite double is about 179.77 in this unit, cut to 179.
    EXPECT_EQ(formatter.Format(1.7976931348623157e308), "179cj");
}

TEST(LargeNumberFormatter, NewIndexCountsInBase26) {
    EXPECT_EQ(LargeNumberFormatter::GetNewIndex(0), "aa");
    EXPECT_EQ(LargeNumberFormatter::GetNewIndex(1), "ab");
    EXPECT_EQ(LargeNumberFormatter::GetNewIndex(25), "az");
    EXPECT_EQ(LargeNumberFormatter::GetNewIndex(26), "ba");
    // 61 = 2 * 26 + 9, the letters c and j. With the 41 fixed units before it, that is exponent
    // 102.
    EXPECT_EQ(LargeNumberFormatter::GetNewIndex(61), "cj");
    EXPECT_EQ(LargeNumberFormatter::StringUnits.size(), 41u);
    EXPECT_EQ(LargeNumberFormatter::StringUnits[15], LargeNumberFormatter::StringUnits[29]);
}

// Zero gives an empty text, and neither a leading zero nor trailing decimal zeros are written.
// Halves round away from zero, after the value is taken to 15 significant digits.
TEST(NumberText, CustomPatterns) {
    const struct {
        double value;
        const char* whole;
        const char* twoDecimals;
    } cases[] = {
        {0.0, "", ""},
        {0.5, "1", ".5"},
        {0.004, "", ""},
        {0.005, "", ".01"},
        {-0.004, "", ""},  // no lone minus sign
        {-0.5, "-1", "-.5"},
        {2.25, "2", "2.25"},
        {3.1, "3", "3.1"},
        {2.675, "3", "2.68"},  // 2.67499999... in binary, 2.67500000000000 at 15 digits
        {1234.5678, "1235", "1234.57"},
        {99.999, "100", "100"},
        {-1234.0, "-1234", "-1234"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        {123456789012345678.0, "123456789012346000", "123456789012346000"},
        {std::numeric_limits<double>::infinity(), "Infinity", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity", "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatWholeNumber(c.value), c.whole);
        EXPECT_EQ(FormatTwoDecimals(c.value), c.twoDecimals);
    }
}

}  // namespace
}  // namespace duel
