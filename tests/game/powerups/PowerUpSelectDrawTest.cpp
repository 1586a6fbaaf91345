// The selection screen's draw: each opening shows different powerups, the least
// valuable first and the most valuable last as the video choice; once the catalogue
// has been drawn through, the least recently seen come back, never one the opening
// already shows, so a catalogue just as long as the slots shows all of it every time.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "game/data/PowerupAsset.h"
#include "game/powerups/PowerUpSelectDraw.h"
#include "platform/time/Random.h"

namespace duel::test {
namespace {

struct Catalogue {
    explicit Catalogue(std::vector<int> values) {
        assets.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) assets[i].relativeValue = values[i];
        for (const PowerupAsset& a : assets) list.push_back(&a);
    }
    std::vector<PowerupAsset> assets;
    std::vector<const PowerupAsset*> list;
};

struct DrawCase {
    const char* name;
    std::vector<int> values;  // the catalogue's relative values
    int slots;
};

class PowerUpSelectDrawTable : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PowerUpSelectDrawTable, EveryOpeningShowsDifferentPowerupsOrderedWithTheVideoLast) {
    const DrawCase& c = GetParam();
    const Catalogue catalogue(c.values);
    const std::size_t shown = std::min(static_cast<std::size_t>(c.slots), c.values.size());
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        PowerUpSelectDraw draw;
        draw.Start(catalogue.list);
        std::map<const PowerupAsset*, int> times;
        const int openings = 12;
        for (int opening = 0; opening < openings; ++opening) {
            draw.Draw(c.slots, random);
            ASSERT_EQ(draw.displayed.size(), shown) << "opening " << opening << ", seed " << seed;
            const std::set<const PowerupAsset*> distinct(draw.displayed.begin(),
                                                         draw.displayed.end());
            ASSERT_EQ(distinct.size(), shown)
                << "a powerup shown twice in opening " << opening << ", seed " << seed;
            for (std::size_t i = 1; i < shown; ++i)
                EXPECT_LE(draw.displayed[i - 1]->RelativeValue(),
                          draw.displayed[i]->RelativeValue());
            EXPECT_EQ(draw.rvDisplayedIndex, static_cast<int>(shown) - 1);
            EXPECT_LE(draw.seen.size(), c.values.size()) << "seen grows past the catalogue";
            for (const PowerupAsset* p : draw.displayed) ++times[p];
        }
        // Nothing is left out for good: every powerup comes round.
        EXPECT_EQ(times.size(), c.values.size()) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, PowerUpSelectDrawTable,
                         ::testing::Values(DrawCase{"JustAsLongAsTheSlots", {5, 1, 3}, 3},
                                           DrawCase{"OneMoreThanTheSlots", {5, 1, 3, 2}, 3},
                                           DrawCase{"NineWithTies", {1, 5, 6, 3, 4, 2, 4, 4, 6}, 3},
                                           DrawCase{"TwiceTheSlots", {1, 2, 3, 4, 5, 6}, 3},
                                           DrawCase{"FewerThanTheSlots", {2, 7}, 3}),
                         [](const auto& drawCase) { return std::string(drawCase.param.name); });

TEST(PowerUpSelectDraw, ACatalogueAsLongAsTheSlotsShowsAllOfItAtEveryOpening) {
    const Catalogue catalogue({4, 2, 9});
    Random random(7);
    PowerUpSelectDraw draw;
    draw.Start(catalogue.list);
    for (int opening = 0; opening < 5; ++opening) {
        draw.Draw(3, random);
        // Lowest value first: the whole catalogue, in value order.
        EXPECT_EQ(draw.displayed, (std::vector<const PowerupAsset*>{
                                      catalogue.list[1], catalogue.list[0], catalogue.list[2]}))
            << "opening " << opening;
    }
}

TEST(PowerUpSelectDraw, AfterTheFirstRoundTheLeastRecentlySeenComeBack) {
    // Six powerups, three slots: the first two openings show all six; the third shows
    // the three seen longest ago, those of the first opening.
    const Catalogue catalogue({1, 2, 3, 4, 5, 6});
    Random random(3);
    PowerUpSelectDraw draw;
    draw.Start(catalogue.list);
    draw.Draw(3, random);
    const std::set<const PowerupAsset*> first(draw.displayed.begin(), draw.displayed.end());
    draw.Draw(3, random);
    const std::set<const PowerupAsset*> second(draw.displayed.begin(), draw.displayed.end());
    std::set<const PowerupAsset*> both = first;
    both.insert(second.begin(), second.end());
    EXPECT_EQ(both.size(), 6u) << "the first round repeats a powerup";
    draw.Draw(3, random);
    EXPECT_EQ(std::set<const PowerupAsset*>(draw.displayed.begin(), draw.displayed.end()), first);
}

TEST(PowerUpSelectDraw, NullEntriesAndRepeatsOfTheCatalogueAreNotOffered) {
    PowerupAsset a, b, c;
    a.relativeValue = 1;
    b.relativeValue = 2;
    c.relativeValue = 3;
    Random random(5);
    PowerUpSelectDraw draw;
    draw.Start({&a, nullptr, &b, &a, &c});
    draw.Draw(3, random);
    EXPECT_EQ(draw.displayed, (std::vector<const PowerupAsset*>{&a, &b, &c}));
}

}  // namespace
}  // namespace duel::test
