/*
 * Writes doubles as short label text by working on decimal digits instead of binary fractions.
 * Format takes the magnitude to a digit string and a point position, rounds that string in place,
 * then lays the digits out around the point and adds the sign last. NaN and infinities leave
 * before the digit work, which needs a finite magnitude.
 */
#include "game/reactive/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace duel {
namespace {

// |value| = 0.d1 d2 d3 ... x 10^pointPos, at most 15 significant digits.
struct DecimalForm {
    std::string digits;  // no leading zeros; empty for 0
    int pointPos = 0;
};

DecimalForm FifteenDigits(double magnitude) {
    DecimalForm form;
    if (magnitude == 0.0) return form;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);  // "d.ddddddddddddddde+XX"
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    form.digits = text.substr(0, 1) + text.substr(2, e - 2);
    // The exponent counts places after the first digit, so one is added for the 0.ddd form: 1234.5
    // prints as 1.2345...e+03 and gives digits "12345" with pointPos 4.
    form.pointPos = std::atoi(text.c_str() + e + 1) + 1;
    while (!form.digits.empty() && form.digits.back() == '0') form.digits.pop_back();
    return form;
}

// Rounds to `decimals` places after the point, halves away from zero.
void RoundTo(DecimalForm& form, int decimals) {
    const int keep = form.pointPos + decimals;
    if (keep >= static_cast<int>(form.digits.size())) return;
    // The first dropped place is then a zero ahead of the digits, so nothing can round up: 0.0009
    // at two decimals has keep -1.
    if (keep < 0) {
        form.digits.clear();
        return;
    }
    const bool up = form.digits[static_cast<std::size_t>(keep)] >= '5';
    form.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && form.digits[static_cast<std::size_t>(i)] == '9') {
            form.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++form.digits[static_cast<std::size_t>(i)];
        } else {
            // Every kept digit was a 9, or none was kept: 9.99 to a whole number becomes "10" with
            // pointPos 2, and 0.5 becomes "1" with pointPos 1.
            form.digits.insert(form.digits.begin(), '1');
            ++form.pointPos;
        }
    }
    while (!form.digits.empty() && form.digits.back() == '0') form.digits.pop_back();
}

std::string Format(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    DecimalForm form = FifteenDigits(std::fabs(value));
    RoundTo(form, decimals);
    // Leaving before the sign is added keeps -0.001 from showing a lone minus.
    if (form.digits.empty()) return {};
    std::string out;
    const int count = static_cast<int>(form.digits.size());
    if (form.pointPos > 0) {
        for (int i = 0; i < form.pointPos; ++i)
            out += i < count ? form.digits[static_cast<std::size_t>(i)] : '0';
    }
    if (count > form.pointPos) {
        out += '.';
        // A negative pointPos counts the zeros between point and digits: 0.05 has pointPos -1 and
        // gives ".05".
        for (int i = form.pointPos; i < 0; ++i) out += '0';
        for (int i = form.pointPos > 0 ? form.pointPos : 0; i < count; ++i)
            out += form.digits[static_cast<std::size_t>(i)];
    }
    return value < 0 ? "-" + out : out;
}

}  // namespace

std::string FormatWholeNumber(double value) {
    return Format(value, 0);
}
std::string FormatTwoDecimals(double value) {
    return Format(value, 2);
}

}  // namespace duel
