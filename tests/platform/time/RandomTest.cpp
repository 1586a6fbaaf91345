/*
 * Checks the game's random source at three levels: the exact bits for a given state or seed, the
 * pure mappings from bits to floats and ranges, and the spread of many draws. The generators start
 * from fixed states or seeds, so each run sees the same numbers and the tolerances cannot fail by
 * chance. The state is saved, restored and compared as a whole, which is how the tests replay a
 * sequence or show that a call drew nothing.
 */
#include "platform/time/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <climits>
#include <cmath>
#include <vector>

namespace duel {
namespace {

// The published xoshiro128** output for the state {1, 2, 3, 4}, and the
// splitmix64 seeding of seeds 0 and 12345. A change here changes every seeded
// run of the game (replays, the determinism hash), so it must be deliberate.
TEST(Random, MatchesTheReferenceGenerator) {
    Random r;
    r.SetState(RandomState{{1, 2, 3, 4}});
    EXPECT_EQ(r.NextBits(), 11520u);
    EXPECT_EQ(r.NextBits(), 0u);
    EXPECT_EQ(r.NextBits(), 5927040u);
    EXPECT_EQ(r.NextBits(), 70819200u);

    Random zero(0);
    // Each 64-bit seeding output fills two state words, low half first: 0xe220a8397b1dcdaf becomes
    // 0x7b1dcdaf, then 0xe220a839.
    EXPECT_EQ(zero.State(), (RandomState{{0x7b1dcdafu, 0xe220a839u, 0xa1b965f4u, 0x6e789e6au}}));
    EXPECT_EQ(zero.NextBits(), 3737715805u);
    Random seeded(12345);
    const std::vector<std::uint32_t> expected{2314518269u, 2498321016u, 2055377852u, 4042509560u,
                                              1267802836u};
    for (std::uint32_t e : expected) EXPECT_EQ(seeded.NextBits(), e);
}

TEST(Random, SeedAndStateReproduceTheSequence) {
    Random a(77), b(77), c(78);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float va = a.Range(-5.0f, 5.0f);
        EXPECT_EQ(va, b.Range(-5.0f, 5.0f));
        // One differing draw is enough, since unequal seeds may still agree on single values.
        differs = differs || va != c.Range(-5.0f, 5.0f);
    }
    EXPECT_TRUE(differs);

    const RandomState saved = a.State();
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(a.Range(0, 1000));
    a.SetState(saved);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), first[static_cast<std::size_t>(i)]);

    // By now a has drawn more than b, so equal states show that reseeding keeps nothing of the
    // earlier sequence.
    a.Reseed(77);
    b.Reseed(77);
    EXPECT_EQ(a.State(), b.State());

    // An all-zero state would only ever produce zeros.
    a.SetState(RandomState{});
    EXPECT_NE(a.State(), RandomState{});
    EXPECT_NE(a.NextBits() | a.NextBits(), 0u);
}

TEST(Random, FloatMappingsReachBothEnds) {
    // The top 24 bits are divided by 2^24 - 1 = 16777215, so both ends can be reached: 0xffffff00
    // shifts down to 16777215 and gives exactly 1, while 0xfffffeff gives 16777214 and stays just
    // below.
    EXPECT_EQ(Random::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xffu), 0.0f);  // the low byte is not used
    EXPECT_EQ(Random::UnitFromBits(0xffffffffu), 1.0f);
    EXPECT_EQ(Random::UnitFromBits(0xffffff00u), 1.0f);
    EXPECT_LT(Random::UnitFromBits(0xfffffeffu), 1.0f);
    EXPECT_GT(Random::UnitFromBits(0x100u), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0x80000000u), 8388608.0f / 16777215.0f);

    struct Case {
        float min, max;
    };
    // Ends where min + (max - min) * t would round away from max.
    for (const Case c : {Case{0.1f, 0.3f}, Case{-1e6f, 3.3f}, Case{0.0f, 359.0f}, Case{0.1f, 2.0f},
                         Case{-0.7f, 1.9f}, Case{5.0f, -2.5f}, Case{1.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        EXPECT_EQ(Random::RangeFromUnit(c.min, c.max, 0.0f), c.min);
        EXPECT_EQ(Random::RangeFromUnit(c.min, c.max, 1.0f), c.max);
        // The case 5 to -2.5 has its ends reversed, so the bounds are sorted before comparing.
        const float lo = std::fmin(c.min, c.max), hi = std::fmax(c.min, c.max);
        // Adding 0x100 moves to the next distinct unit value. The loop covers the 256 values
        // nearest 1, where rounding could pass max, and ends when the unsigned sum wraps to 0.
        for (std::uint32_t bits = 0xffff0000u; bits != 0u; bits += 0x100u) {
            const float v = Random::RangeFromUnit(c.min, c.max, Random::UnitFromBits(bits));
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
}

TEST(Random, FloatDrawsStayInRangeAndSpreadEvenly) {
    Random r(2024);
    constexpr int kDraws = 100000;
    double sum = 0;
    int buckets[10] = {};
    for (int i = 0; i < kDraws; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        // A value of exactly 1 would index bucket 10, so it is counted in the last one.
        ++buckets[std::min(9, static_cast<int>(v * 10.0f))];
        const float w = r.Range(-0.7f, 1.9f);
        ASSERT_GE(w, -0.7f);
        ASSERT_LE(w, 1.9f);
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.005);
    // A bucket expects 10000 draws with a standard deviation of about 95, so 500 is more than five
    // deviations.
    for (int b : buckets) EXPECT_NEAR(b, kDraws / 10, 500);
}

TEST(Random, IntRangeExcludesTheUpperEnd) {
    Random r(99);
    constexpr int kDraws = 100000;
    std::vector<int> counts(10, 0);
    for (int i = 0; i < kDraws; ++i) {
        const int v = r.Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++counts[static_cast<std::size_t>(v)];
    }
    for (int c : counts) EXPECT_NEAR(c, kDraws / 10, 500);

    bool sawMinusOne = false, sawZero = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(-1, 1);  // the coin tosses' sign: -1 or 0
        ASSERT_TRUE(v == -1 || v == 0);
        sawMinusOne = sawMinusOne || v == -1;
        sawZero = sawZero || v == 0;
    }
    EXPECT_TRUE(sawMinusOne && sawZero);

    // The widest span, which overflows a naive max - min.
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 - 1, which fits an unsigned 32-bit value but not an int.
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

// An empty or reversed span must leave the state alone, or such a call would shift the later draws
// of a seeded run. Reversed float ends, by contrast, are a valid range.
TEST(Random, IntRangeWithEmptySpanReturnsMinWithoutDrawing) {
    Random r(5);
    const RandomState before = r.State();
    EXPECT_EQ(r.Range(3, 3), 3);
    EXPECT_EQ(r.Range(7, 2), 7);
    EXPECT_EQ(r.Range(-4, -9), -4);
    EXPECT_EQ(r.State(), before);
}

TEST(Random, PointsInAndOnTheUnitShapes) {
    Random r(31);
    constexpr int kDraws = 20000;
    glm::dvec3 sphereSum(0.0), onSum(0.0);
    glm::dvec2 circleSum(0.0);
    int sphereOuter = 0, circleOuter = 0;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 in = r.InsideUnitSphere();
        ASSERT_LE(glm::length(in), 1.0f + 1e-6f);
        sphereSum += glm::dvec3(in);
        // A radius drawn evenly from 0 to 1 would crowd the centre: only about 4100 of the 20000
        // points would lie beyond cbrt(0.5), about 0.794, instead of 10000.
        sphereOuter += glm::length(in) > std::cbrt(0.5f) ? 1 : 0;  // half the volume lies out there

        const glm::vec3 on = r.OnUnitSphere();
        ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
        onSum += glm::dvec3(on);

        const glm::vec2 disc = r.InsideUnitCircle();
        ASSERT_LE(glm::length(disc), 1.0f + 1e-6f);
        circleSum += glm::dvec2(disc);
        circleOuter += glm::length(disc) > std::sqrt(0.5f) ? 1 : 0;  // half the area
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(sphereSum[axis] / kDraws, 0.0, 0.02);
        EXPECT_NEAR(onSum[axis] / kDraws, 0.0, 0.02);
    }
    EXPECT_NEAR(circleSum.x / kDraws, 0.0, 0.02);
    EXPECT_NEAR(circleSum.y / kDraws, 0.0, 0.02);
    // The standard deviation here is about 71 points, so 400 is over five deviations.
    EXPECT_NEAR(sphereOuter, kDraws / 2, 400);
    EXPECT_NEAR(circleOuter, kDraws / 2, 400);
}

}  // namespace
}  // namespace duel
