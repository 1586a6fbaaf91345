#pragma once
// An RGBA colour of floats, each channel nominally in [0, 1] (not clamped, so
// tints can be blended past white).
//
// Assets write colours as hex text "#RRGGBB" or "#RRGGBBAA" (alpha 1 when left
// out); FromHex parses that and ToHex writes it back.

#include <optional>
#include <string>
#include <string_view>

namespace duel {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    // The named yellow the game's colours were picked against: (255, 235, 4) / 255.
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }

    // "#RRGGBB" or "#RRGGBBAA", hex digits in either case; anything else is empty.
    static std::optional<Color> FromHex(std::string_view text);

    // "#RRGGBBAA", upper case, each channel clamped to [0, 1] and rounded to the
    // nearest of 256 steps.
    std::string ToHex() const;

    friend bool operator==(const Color&, const Color&) = default;
};

// Channel-wise blend from a to b, t clamped to [0, 1].
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

}  // namespace duel
