/*
 * Checks the two written forms of a time span, the parser that reads the constant form back, and
 * UTimeSpan, which keeps a span as text for storage. Extreme values are included because days,
 * sign and fraction all have to survive at the ends of the range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/reactive/TimeSpanText.h"
#include "game/reactive/UTimeSpan.h"

namespace duel {
namespace {

using namespace std::chrono_literals;

TEST(TimeSpanText, ConstantAndClockForms) {
    // The constant form keeps the sign, puts days before a point and adds a seven-digit fraction
    // when there is one; the clock form drops all three. One tick is 100 ns, so TimeSpan(1) ends
    // in .0000001. The smallest 64-bit count has no positive counterpart, so it cannot simply be
    // negated to print its digits.
    const struct {
        TimeSpan span;
        const char* constant;
        const char* clock;
    } cases[] = {
        {0s, "00:00:00", "00:00:00"},
        {65s, "00:01:05", "00:01:05"},
        {-65s, "-00:01:05", "00:01:05"},
        {24h + 1s, "1.00:00:01", "00:00:01"},
        {25h, "1.01:00:00", "01:00:00"},
        {-25h, "-1.01:00:00", "01:00:00"},
        {23h + 59min + 59s, "23:59:59", "23:59:59"},
        {1500ms, "00:00:01.5000000", "00:00:01"},
        {TimeSpan(1), "00:00:00.0000001", "00:00:00"},
        {std::chrono::seconds(std::numeric_limits<std::int32_t>::min()), "-24855.03:14:08",
         "03:14:08"},
        {TimeSpan(std::numeric_limits<std::int64_t>::min()), "-10675199.02:48:05.4775808",
         "02:48:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.constant);
        EXPECT_EQ(FormatTimeSpanConstant(c.span), c.constant);
        EXPECT_EQ(FormatTimeSpanClock(c.span), c.clock);
    }
}

TEST(TimeSpanText, ParsesWhatItWritesAndRefusesTheRest) {
    for (TimeSpan span : {TimeSpan(0s), TimeSpan(65s), TimeSpan(-65s), TimeSpan(24h + 1s),
                          TimeSpan(1500ms), TimeSpan(std::numeric_limits<std::int64_t>::max()),
                          TimeSpan(std::numeric_limits<std::int64_t>::min() + 1)}) {
        SCOPED_TRACE(FormatTimeSpanConstant(span));
        EXPECT_EQ(ParseTimeSpan(FormatTimeSpanConstant(span)), span);
    }
    // Outer spaces are ignored, and 2 days plus 3 hours make the 51h. A fraction may be shorter
    // than seven digits, .25 being 250 ms, but eight digits are refused.
    const struct {
        const char* text;
        std::optional<TimeSpan> span;
    } cases[] = {
        {"3", 72h},             // a bare number is days
        {"01:30", 1h + 30min},  // hours and minutes
        {" 2.03:04:05.25 ", 51h + 4min + 5s + 250ms},
        {"-0:00:01", -1s},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"24:00:00", std::nullopt},  // hours stop at 23
        {"00:60:00", std::nullopt},
        {"00:00:60", std::nullopt},
        {"1.02", std::nullopt},  // days need a clock after the point
        {"00:00:00.12345678", std::nullopt},
        {"01:02:03x", std::nullopt},
        {"99999999999:00:00", std::nullopt},
        {"10675200", std::nullopt},  // past the tick range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseTimeSpan(c.text), c.span);
    }
}

TEST(UTimeSpan, StoredTextFollowsTheSpanAndABadTextKeepsIt) {
    UTimeSpan stored = TimeSpan(24h + 1s);
    stored.OnBeforeSerialize();
    EXPECT_EQ(stored._timeSpan, "1.00:00:01");

    UTimeSpan loaded;
    // Only the text is copied, so the span checked below must come from OnAfterDeserialize.
    loaded._timeSpan = stored._timeSpan;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(static_cast<TimeSpan>(loaded), 24h + 1s);

    // A text that fails to parse leaves the span loaded before, not zero.
    loaded._timeSpan = "not a span";
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.timeSpan, 24h + 1s);
}

}  // namespace
}  // namespace duel
