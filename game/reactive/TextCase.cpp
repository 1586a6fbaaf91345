#include "game/reactive/TextCase.h"

#include <cstdint>

namespace duel {
namespace {

char32_t UpperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;  // à..þ, not the division sign
    if (c == 0xFF) return 0x178;                                 // ÿ
    if (c == 0x131) return U'I';                                 // dotless i
    if (c == 0x17F) return U'S';                                 // long s
    // Latin Extended-A: case pairs are adjacent; which of the two is the capital
    // flips at U+0138 and U+0149.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
    if (c == 0x3C2) return 0x3A3;                   // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;  // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;  // Cyrillic ѐ..џ
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string UpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<std::uint8_t>(text[i]);
        if (b0 < 0x80) {
            out += static_cast<char>(b0 >= 'a' && b0 <= 'z' ? b0 - 0x20 : b0);
            ++i;
            continue;
        }
        // Only two-byte sequences hold letters this changes; everything else is copied.
        if ((b0 & 0xE0) == 0xC0 && i + 1 < text.size()) {
            const auto b1 = static_cast<std::uint8_t>(text[i + 1]);
            if ((b1 & 0xC0) == 0x80) {
                const char32_t c = (char32_t{b0 & 0x1Fu} << 6) | (b1 & 0x3Fu);
                if (c >= 0x80) {  // not an overlong form
                    AppendUtf8(out, UpperCodePoint(c));
                    i += 2;
                    continue;
                }
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

}  // namespace duel
