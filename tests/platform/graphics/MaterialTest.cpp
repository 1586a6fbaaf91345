/*
 * Checks how a material resolves property names to values. Some names lead straight to a built-in
 * field, while others are kept in separate lists of named colours and floats. The tests write by
 * name and read the field, then go the other way, and check that the lists grow only for names
 * without a field. Unknown names have to read as zero values and leave a warning, and the draw
 * colour has to follow the shader kind.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/base/Log.h"
#include "platform/graphics/Material.h"

namespace duel {
namespace {

// Named colour properties and the field each one must reach.
struct ColorCase {
    const char* property;
    Color Material::*field;  // null: stored among the extra colours
};
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// ColorCase. Failures then show the property name instead of the struct's raw bytes.
void PrintTo(const ColorCase& c, std::ostream* os) {
    *os << c.property;
}

class MaterialColorByName : public ::testing::TestWithParam<ColorCase> {};

TEST_P(MaterialColorByName, WritesAndReadsTheSameProperty) {
    Material m;
    const Color before = m.GetColor(Material::kColor);
    const Color value{0.1f, 0.2f, 0.3f, 0.4f};
    m.SetColor(GetParam().property, value);
    EXPECT_EQ(m.GetColor(GetParam().property), value);
    EXPECT_TRUE(m.HasColor(GetParam().property));
    if (GetParam().field) {
        EXPECT_EQ(m.*GetParam().field, value) << "the named property is the field";
        EXPECT_TRUE(m.colors.empty()) << "built-in names are not stored twice";
        const Color other{0.9f, 0.8f, 0.7f, 0.6f};
        // The member pointer is applied last, so this assigns to the field of m that the case
        // names. Reading the new value by name shows that the name has no stored copy that could
        // go stale.
        m.*GetParam().field = other;
        EXPECT_EQ(m.GetColor(GetParam().property), other) << "a field write reads back by name";
    } else {
        ASSERT_EQ(m.colors.size(), 1u);
        EXPECT_EQ(m.colors[0].name, GetParam().property);
        EXPECT_EQ(m.color, before) << "another name leaves the main colour alone";
    }
}

// The generator drops the leading underscore, so "_SColor" runs as "SColor". The remaining part
// must be unique among the cases and made of characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Names, MaterialColorByName,
                         ::testing::Values(ColorCase{"_Color", &Material::color},
                                           ColorCase{"_SColor", &Material::shadowColor},
                                           ColorCase{"_TintColor", &Material::tintColor},
                                           ColorCase{"_RimColor", nullptr}),
                         [](const auto& tc) { return std::string(tc.param.property).substr(1); });

TEST(MaterialFloatByName, RampSmoothIsTheFieldAndOtherNamesAreKeptApart) {
    Material m;
    m.SetFloat("_RampSmooth", 1.0f);
    EXPECT_FLOAT_EQ(m.rampSmooth, 1.0f);
    EXPECT_TRUE(m.floats.empty());

    m.SetFloat("_Glow", 2.0f);
    m.SetFloat("_Glow", 3.0f);
    m.SetFloat("_Color", 5.0f);  // a float of that name, not the colour
    // Three writes leave two entries, "_Glow" and "_Color".
    ASSERT_EQ(m.floats.size(), 2u) << "a second write of a name replaces its value";
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 3.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Color"), 5.0f);
    EXPECT_EQ(m.color, Color::White());
    EXPECT_FLOAT_EQ(m.GetFloat("_RampSmooth"), 1.0f);
}

TEST(MaterialFloatByName, UnknownNamesReadAsZeroAndAreReported) {
    Material m;
    m.name = "Line";
    LogCapture log;
    // Names must match exactly: "_TintColour" differs from the built-in "_TintColor" by one letter
    // and is not found.
    EXPECT_FALSE(m.HasColor("_TintColour"));
    EXPECT_EQ(m.GetColor("_TintColour"), Color::Clear());
    EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 0.0f);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Material 'Line' has no colour property '_TintColour'"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Material 'Line' has no float property '_Smoothness'"));
}

TEST(MaterialDrawColor, TransparentKindsDrawWithTheTint) {
    Material m;
    m.color = Color::Red();
    m.tintColor = Color{0, 1, 0, 0.5f};
    // Only the shader changes between checks. The main colour is red and the tint green, so taking
    // the wrong one cannot go unnoticed.
    for (ShaderKind k : {ShaderKind::Toon, ShaderKind::Unlit, ShaderKind::Dummy}) {
        m.shader = k;
        EXPECT_EQ(m.DrawColor(), Color::Red());
    }
    for (ShaderKind k : {ShaderKind::TransparentUnlit, ShaderKind::Additive}) {
        m.shader = k;
        EXPECT_EQ(m.DrawColor(), (Color{0, 1, 0, 0.5f}));
    }
}

}  // namespace
}  // namespace duel
