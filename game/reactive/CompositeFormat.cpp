/*
 * Expands a label pattern in one pass from left to right: plain characters and doubled braces are
 * copied, and a format item is parsed in place and replaced by the padded argument. The cursor i
 * is shared by all steps, and each leaves it just past what it consumed. The first fault ends the
 * pass and drops the text built so far.
 */
#include "game/reactive/CompositeFormat.h"

#include <cstdint>

namespace duel {
namespace {

// Characters as the player sees them: UTF-8 lead bytes only.
std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    // Continuation bytes look like 10xxxxxx, so the mask gives 0x80 for them: a two-byte "é"
    // counts once.
    for (char c : text) n += (static_cast<std::uint8_t>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string> FormatComposite(std::string_view pattern, std::string_view argument,
                                           std::string* error) {
    auto fail = [&](std::size_t at, std::string_view why) -> std::optional<std::string> {
        if (error)
            *error = "format \"" + std::string(pattern) + "\", at " + std::to_string(at) + ": " +
                     std::string(why);
        return std::nullopt;
    };
    std::string out;
    std::size_t i = 0;
    const std::size_t n = pattern.size();
    while (i < n) {
        const char c = pattern[i];
        // An item consumes its own closing brace, so one met here is either doubled or a fault.
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return fail(i, "a lone '}' (write '}}' for a brace)");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t itemStart = i;
        ++i;
        if (i >= n || !IsDigit(pattern[i]))
            return fail(itemStart, "a format item must start with an argument number");
        long index = 0;
        while (i < n && IsDigit(pattern[i])) {
            index = index * 10 + (pattern[i] - '0');
            // Tested after each digit, so index never exceeds 10000009 and a long run of digits
            // cannot overflow.
            if (index > 1000000) return fail(itemStart, "argument number out of range");
            ++i;
        }
        if (index != 0) return fail(itemStart, "only argument {0} exists");
        while (i < n && pattern[i] == ' ') ++i;
        long width = 0;
        bool leftAlign = false;
        if (i < n && pattern[i] == ',') {
            ++i;
            while (i < n && pattern[i] == ' ') ++i;
            if (i < n && pattern[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= n || !IsDigit(pattern[i]))
                return fail(itemStart, "an alignment must be a number");
            while (i < n && IsDigit(pattern[i])) {
                width = width * 10 + (pattern[i] - '0');
                if (width > 100000) return fail(itemStart, "alignment out of range");
                ++i;
            }
            while (i < n && pattern[i] == ' ') ++i;
        }
        // Skips to the first '}', so a format string cannot contain one: in "{0:a}}" the second
        // brace is reported as a lone one.
        if (i < n && pattern[i] == ':') {
            while (i < n && pattern[i] != '}') ++i;  // a text argument has no format of its own
        }
        if (i >= n || pattern[i] != '}') return fail(itemStart, "the format item is not closed");
        ++i;
        const std::size_t length = CharacterCount(argument);
        // Compared before subtracting because the unsigned difference would wrap. Width 5 with
        // "abc" pads 2; width 2 pads 0 and the argument is not cut.
        const std::size_t pad =
            static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += argument;
        if (leftAlign) out.append(pad, ' ');
    }
    return out;
}

}  // namespace duel
