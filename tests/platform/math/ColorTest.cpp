/*
 * Checks Color's conversion from and to hex text and its blending. Parsing is tested first, and
 * the round trip then relies on it by feeding parsed colours back through ToHex.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

namespace duel {
namespace {

TEST(Color, FromHexReadsAssetColours) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Each pair of digits is divided by 255: 0x33 is 51, and 51 / 255 = 0.2. Six digits leave
    // alpha at 1.
    const Case cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128.0f / 255.0f}},
        {"#336699", {0.2f, 0.4f, 0.6f, 1}},
        {"#aBcDeF00", {171.0f / 255, 205.0f / 255, 239.0f / 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Color> color = Color::FromHex(c.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_FLOAT_EQ(color->r, c.expected.r);
        EXPECT_FLOAT_EQ(color->g, c.expected.g);
        EXPECT_FLOAT_EQ(color->b, c.expected.b);
        EXPECT_FLOAT_EQ(color->a, c.expected.a);
    }
    // Besides wrong lengths, these include a sign and spaces, which a general number parser might
    // accept.
    for (const char* bad : {"", "#", "FF0000", "#FF00", "#FF00000", "#FF0000FF0", "#GG0000",
                            "#FF 000", "red", "#-F0000", "# FF0000"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Color::FromHex(bad).has_value());
    }
}

TEST(Color, ToHexRoundsAndClampsAndReadsBack) {
    EXPECT_EQ(Color::White().ToHex(), "#FFFFFFFF");
    EXPECT_EQ(Color::Clear().ToHex(), "#00000000");
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).ToHex(), "#FF0080FF");  // 127.5 -> 128, the even one
    // The samples use upper case because ToHex writes it; lower-case input would not compare
    // equal.
    for (const char* text : {"#12AB9F00", "#FFFFFFFF", "#01020304"}) {
        EXPECT_EQ(Color::FromHex(text)->ToHex(), text);
    }
}

TEST(Color, LerpClampsItsParameter) {
    const Color a{0, 0, 0, 0};
    const Color b{1, 0.5f, 0.25f, 1};
    // Exact comparison works because these fractions are exact in binary; the yellow below needs a
    // tolerance.
    EXPECT_EQ(Lerp(a, b, 0.5f), (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    EXPECT_EQ(Lerp(a, b, 4.0f), b);
    EXPECT_EQ(Lerp(a, b, -1.0f), a);
    EXPECT_EQ(LerpUnclamped(a, b, 2.0f), (Color{2, 1, 0.5f, 2}));
    // The tutorial ring goes from white to yellow: only green and blue change.
    const Color mid = Lerp(Color::White(), Color::Yellow(), 0.5f);
    EXPECT_FLOAT_EQ(mid.r, 1.0f);
    EXPECT_FLOAT_EQ(mid.g, (1.0f + 235.0f / 255.0f) / 2.0f);
    EXPECT_FLOAT_EQ(mid.b, (1.0f + 4.0f / 255.0f) / 2.0f);
}

}  // namespace
}  // namespace duel
