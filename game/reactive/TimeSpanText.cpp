/*
 * Turns time spans into text and text back into time spans, working in unsigned 64-bit ticks so
 * that sign and size are handled apart. Both formatters take the magnitude first and then peel off
 * the units by division and remainder. The parser walks a cursor over the text once, collects the
 * parts, checks their ranges at the end and only then adds them up into ticks.
 */
#include "game/reactive/TimeSpanText.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

namespace duel {
namespace {

constexpr std::uint64_t kTicksPerSecond = 10'000'000;
constexpr std::uint64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::uint64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::uint64_t kTicksPerDay = 24 * kTicksPerHour;

// |ticks| without overflow at the most negative span.
std::uint64_t Magnitude(std::int64_t ticks) {
    // Unsigned subtraction wraps by definition, so the lowest int64 gives 2^63, a value that a
    // signed negation could not hold.
    return ticks < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks)
                     : static_cast<std::uint64_t>(ticks);
}

// A reading position in the text. A failed Take leaves the position where it was, which lets the
// parser try one separator after another.
struct Cursor {
    std::string_view text;
    std::size_t at = 0;

    bool Done() const { return at >= text.size(); }
    bool Peek(char c) const { return !Done() && text[at] == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++at;
        return true;
    }
    // Decimal digits; the count of digits read goes to `digits`.
    std::optional<std::uint64_t> Number(int& digits) {
        digits = 0;
        std::uint64_t value = 0;
        while (!Done() && text[at] >= '0' && text[at] <= '9') {
            if (value > std::numeric_limits<std::uint64_t>::max() / 10) return std::nullopt;
            value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        return value;
    }
};

}  // namespace

std::string FormatTimeSpanConstant(TimeSpan span) {
    const std::int64_t ticks = span.count();
    std::uint64_t rest = Magnitude(ticks);
    const std::uint64_t days = rest / kTicksPerDay;
    rest %= kTicksPerDay;
    const std::uint64_t hours = rest / kTicksPerHour;
    rest %= kTicksPerHour;
    const std::uint64_t minutes = rest / kTicksPerMinute;
    rest %= kTicksPerMinute;
    const std::uint64_t seconds = rest / kTicksPerSecond;
    const std::uint64_t fraction = rest % kTicksPerSecond;

    std::string out = ticks < 0 ? "-" : "";
    if (days > 0) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    // Padding to seven digits keeps the place value: 5000000 ticks read .5000000, and a single
    // tick reads .0000001.
    if (fraction > 0) out += fmt::format(".{:07}", fraction);
    return out;
}

std::string FormatTimeSpanClock(TimeSpan span) {
    // Taking the remainder of a day first keeps the hours within 0 to 23.
    const std::uint64_t rest = Magnitude(span.count()) % kTicksPerDay;
    return fmt::format("{:02}:{:02}:{:02}", rest / kTicksPerHour,
                       rest % kTicksPerHour / kTicksPerMinute,
                       rest % kTicksPerMinute / kTicksPerSecond);
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
    Cursor c{text};
    while (c.Take(' ')) {
    }
    const bool negative = c.Take('-');
    int digits = 0;
    const auto first = c.Number(digits);
    if (!first) return std::nullopt;

    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    bool clock = false;
    // The character after the first number decides what that number was: a point or nothing makes
    // it days, a colon makes it hours. So "2" is two days and "2:30" is two and a half hours.
    if (c.Take('.')) {  // "d.hh:mm..."
        days = *first;
        const auto h = c.Number(digits);
        // The colon is only looked at, because the shared clock part below takes it. "1.5" fails
        // here, having no minutes.
        if (!h || !c.Peek(':')) return std::nullopt;
        hours = *h;
        clock = true;
    } else if (c.Peek(':')) {
        hours = *first;
        clock = true;
    } else {
        days = *first;
    }
    if (clock) {
        if (!c.Take(':')) return std::nullopt;
        const auto m = c.Number(digits);
        if (!m) return std::nullopt;
        minutes = *m;
        if (c.Take(':')) {
            const auto s = c.Number(digits);
            if (!s) return std::nullopt;
            seconds = *s;
            if (c.Take('.')) {
                const auto f = c.Number(digits);
                if (!f || digits > 7) return std::nullopt;
                fraction = *f;
                // Scales a short fraction up to ticks: "5" has one digit, so it is multiplied by
                // ten six times and gives 5000000.
                for (int i = digits; i < 7; ++i) fraction *= 10;
            }
        }
    }
    while (c.Take(' ')) {
    }
    if (!c.Done() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;

    constexpr std::uint64_t kMaxTicks =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // Bounding the days first keeps the sum below from wrapping: their product stays within the
    // int64 maximum, and the checked clock part adds less than one day.
    if (days > kMaxTicks / kTicksPerDay) return std::nullopt;
    const std::uint64_t ticks = days * kTicksPerDay + hours * kTicksPerHour +
                                minutes * kTicksPerMinute + seconds * kTicksPerSecond + fraction;
    if (ticks > kMaxTicks) return std::nullopt;
    const auto signedTicks = static_cast<std::int64_t>(ticks);
    return TimeSpan(negative ? -signedTicks : signedTicks);
}

}  // namespace duel
