/*
 * Turns a size typed as "WxH" into a pair of ints, or nothing when either side is not a plain
 * whole number from 1 to 16384.
 */
#include "app/FrontEndSettings.h"

#include <charconv>

namespace duel::app {

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        const auto* end = part.data() + part.size();
        const auto [ptr, ec] = std::from_chars(part.data(), end, value);
        // The ptr test refuses leftovers: "10x20x30" splits at the first x, and "20x30" stops at
        // its own.
        if (part.empty() || ec != std::errc{} || ptr != end || value < 1 || value > 16384)
            return std::nullopt;
        return value;
    };
    const auto w = number(text.substr(0, x));
    const auto h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return glm::ivec2(*w, *h);
}

}  // namespace duel::app
