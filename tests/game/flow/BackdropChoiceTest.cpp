/*
 * Checks the rules that pick a level's backdrop from plain data, with no scene loaded. Choose
 * feeds barriers, the stored state and a recording picker to ChooseBackdrop, which returns the
 * choice with the state to store next; tests chain calls by passing that state back in. The
 * picker's counts show how many candidates were left or that no draw took place, and captured logs
 * show how bad data is reported. The last tests cover the helper rules for the linear limit,
 * stored indexes and the step between environments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/BackdropChoice.h"
#include "platform/base/Log.h"

namespace duel {
namespace {

using Source = BackdropChoice::Source;
using Envs =
    std::vector<std::vector<int>>;  // per environment, the barrier of each regular backdrop

// A random index source that records every count it was asked for and picks
// either the first or the last candidate.
struct Picker {
    bool last = false;
    std::vector<int> counts;
    // A count of 0 would yield -1 when the last candidate is wanted, so nothing may be drawn from
    // an empty list.
    int operator()(int count) {
        counts.push_back(count);
        return last ? count - 1 : 0;
    }
};

class BackdropChoiceTest : public ::testing::Test {
  protected:
    // The input lives in the fixture, so flags a test sets stay in force for its later calls. A
    // state is written as environment index, last backdrop, visited list, bonus backdrop index.
    BackdropChoice Choose(const Envs& envs, const BackdropChoiceState& state) {
        input.environments = envs;
        // Passed by reference, as a copy would record the counts where the test can't read them.
        input.randomIndex = std::ref(picker);
        return ChooseBackdrop(input, state);
    }
    BackdropChoiceInput input;
    Picker picker;
    LogCapture capture;
};

// The replay comes before the bonus rule: even on a bonus stage the stored regular backdrop 2 is
// used.
TEST_F(BackdropChoiceTest, LostFightReplaysTheSameBackdropWithoutANewChoice) {
    const Envs envs = {{1, 1, 1}};
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "on a bonus stage" : "on a regular stage");
        input.changeBackdrop = false;
        input.bonusStage = bonus;
        const BackdropChoice c = Choose(envs, {0, 2, {2}, 1});
        EXPECT_EQ(c.source, Source::Regular);
        EXPECT_EQ(c.backdropIndex, 2);
        EXPECT_EQ(c.state.visitedBackdropIndexes, std::vector<int>{2});  // nothing added
        EXPECT_EQ(c.state.bonusStageBackdropIndex, 1);
        EXPECT_TRUE(picker.counts.empty());
    }
}

TEST_F(BackdropChoiceTest, CandidatesAreTheReachedBackdropsOtherThanTheLastOne) {
    // Barriers 1, 1, 3, 4, 2; the last backdrop was 0. The picker takes the last
    // candidate, so the choice and the count show the whole candidate list.
    const Envs envs = {{1, 1, 3, 4, 2}};
    picker.last = true;
    struct Case {
        int level;
        int count;
        int chosen;
    };
    // At level 2 the barriers reach backdrops 0, 1 and 4; without the last one, 0, two candidates
    // remain and the picker takes 4.
    for (const Case& k : std::vector<Case>{{1, 1, 1}, {2, 2, 4}, {3, 3, 4}, {4, 4, 4}}) {
        SCOPED_TRACE(k.level);
        picker.counts.clear();
        input.level = k.level;
        const BackdropChoice c = Choose(envs, {});
        EXPECT_EQ(picker.counts, std::vector<int>{k.count});
        EXPECT_EQ(c.backdropIndex, k.chosen);
        EXPECT_EQ(c.state.visitedBackdropIndexes, std::vector<int>{k.chosen});
    }
}

TEST_F(BackdropChoiceTest, BossStageMayReuseTheLastBackdrop) {
    const Envs envs = {{1, 1}};
    picker.last = true;
    input.level = 5;
    EXPECT_EQ(Choose(envs, {0, 1, {}, 0}).backdropIndex, 0);  // regular stage: 1 is skipped
    input.bossStage = true;
    EXPECT_EQ(Choose(envs, {0, 1, {}, 0}).backdropIndex, 1);
    // One entry per call: the regular stage had only backdrop 0 to offer, the boss stage both.
    EXPECT_EQ(picker.counts, (std::vector<int>{1, 2}));
}

// The first draw is from 1 and 2, the second from 0 and 2, the third from 2 alone. The second
// environment stays unused because the switch for moving on is off.
TEST_F(BackdropChoiceTest, VisitedBackdropsAreNotChosenAgainUntilNoneIsLeft) {
    const Envs envs = {{1, 1, 1}, {1, 1}};
    input.level = 5;
    BackdropChoiceState s;
    std::vector<int> chosen;
    for (int i = 0; i < 4; ++i) {
        const BackdropChoice c = Choose(envs, s);
        EXPECT_EQ(c.state.environmentIndex, 0);
        chosen.push_back(c.backdropIndex);
        s = c.state;
    }
    // 1 (0 was last), 0, 2, then none is left: the first backdrop again.
    EXPECT_EQ(chosen, (std::vector<int>{1, 0, 2, 0}));
    EXPECT_EQ(s.visitedBackdropIndexes, (std::vector<int>{1, 0, 2, 0}));
    EXPECT_EQ(picker.counts, (std::vector<int>{2, 2, 1}));  // no draw when nothing is left
}

TEST_F(BackdropChoiceTest, WithNextEnvSwitchTheEnvironmentChangesWhenItsBackdropsRunOut) {
    const Envs envs = {{1, 1}, {1, 1}};
    input.level = 5;
    input.nextEnvAfterVisitingAllBackdrops = true;
    // Both backdrops of environment 0 are visited, so the choice moves to environment 1, takes its
    // first backdrop without a draw and starts a new visited list with it.
    const BackdropChoice moved = Choose(envs, {0, 1, {1, 0}, 0});
    EXPECT_EQ(moved.source, Source::Regular);
    EXPECT_EQ(moved.environmentIndex, 1);
    EXPECT_EQ(moved.backdropIndex, 0);
    EXPECT_EQ(moved.state.visitedBackdropIndexes, std::vector<int>{0});
    EXPECT_TRUE(picker.counts.empty());

    const BackdropChoice next = Choose(envs, moved.state);
    EXPECT_EQ(next.environmentIndex, 1);
    EXPECT_EQ(next.backdropIndex, 1);
    // Environment 1 is used up as well by now, and the step past the end of the list wraps to 0.
    const BackdropChoice wrapped = Choose(envs, next.state);
    EXPECT_EQ(wrapped.environmentIndex, 0);  // after the last environment, the first
    EXPECT_EQ(wrapped.backdropIndex, 0);
}

TEST_F(BackdropChoiceTest, DummyLevelsDoNotFillTheVisitedList) {
    input.dummyLevel = true;
    // The last backdrop, 0, is still skipped on a dummy level; only the visited list is left
    // alone.
    const BackdropChoice c = Choose({{1, 1}}, {0, 0, {}, 0});
    EXPECT_EQ(c.backdropIndex, 1);
    EXPECT_TRUE(c.state.visitedBackdropIndexes.empty());
}

TEST_F(BackdropChoiceTest, LinearProgressionTakesBarriersHighestFirstRoundByRound) {
    // D = 2, L = 3: d = (level - 3) mod 4 into the candidates sorted by barrier, highest first.
    const Envs envs = {{1, 7, 3, 5}};
    input.linearLevelProgression = true;
    // High enough that the fixed order holds for each level below; from the maximum on it would
    // end.
    input.linearProgressionMaxLevel = 100;
    input.dummyLevelCount = 2;
    input.levelsBetweenBossBattles = 3;
    struct Case {
        int level;
        int chosen;
    };
    const std::vector<Case> cases = {
        {7, 1},   // d = 0: barrier 7
        {8, 3},   // d = 1: barrier 5
        {9, 2},   // barrier 3
        {10, 0},  // barrier 1
        {11, 1},  // the next round starts again at the highest
        {6, 0},   // barriers 5, 3, 1 reached; d = 3 clamps to the last candidate
        {3, 2},   // barriers 3, 1 reached; d = 0
        {1, 0},   // d = -2 clamps to the first candidate
    };
    // At level 6 the barriers up to 6 give 5, 3, 1, and d = 3 mod 4 = 3 is cut to position 2,
    // which is backdrop 0. At level 1 the remainder is negative, so it needs a lower clamp too.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        input.level = k.level;
        // The last backdrop and the visited list do not count while the order is fixed.
        const BackdropChoice c = Choose(envs, {0, 1, {1, 3, 2, 0}, 0});
        EXPECT_EQ(c.backdropIndex, k.chosen);
        // The incoming list already holds all four backdrops, so only its last entry tells that
        // the choice was recorded.
        EXPECT_EQ(c.state.visitedBackdropIndexes.back(), k.chosen);
    }
    EXPECT_EQ(picker.counts.size(), cases.size());  // the random draw is still made
}

// The position is level - 1, so level 2 takes index 1. The last backdrop, 0, must remain a
// candidate: without it level 1 would be left with backdrop 2 only.
TEST_F(BackdropChoiceTest, LinearProgressionInADummyLevelGoesByLevelNumberInListOrder) {
    const Envs envs = {{1, 2, 1}};  // sorted by barrier, index 1 would come first
    input.linearLevelProgression = true;
    input.linearProgressionMaxLevel = 100;
    input.dummyLevel = true;
    input.dummyLevelCount = 2;
    input.level = 2;
    EXPECT_EQ(Choose(envs, {}).backdropIndex, 1);
    input.level = 1;
    EXPECT_EQ(Choose(envs, {}).backdropIndex, 0);
}

TEST_F(BackdropChoiceTest, FromTheLinearMaximumOnTheVisitedListCountsAgain) {
    input.linearLevelProgression = true;
    input.linearProgressionMaxLevel = 10;
    // The maximum itself is outside the linear range, so level 10 of 10 draws at random again.
    // Barrier 11 keeps the fourth backdrop out.
    input.level = 10;
    picker.last = true;
    // Candidates 0 and 2 (1 was visited); the switch keeps allowing the last backdrop 0.
    const BackdropChoice c = Choose({{1, 1, 1, 11}}, {0, 0, {1}, 0});
    EXPECT_EQ(picker.counts, std::vector<int>{2});
    EXPECT_EQ(c.backdropIndex, 2);
}

TEST_F(BackdropChoiceTest, BonusStageBackdrops) {
    const Envs envs = {{1, 1}, {1}};
    input.bonusStage = true;

    // Without the switch the environment supplies its own bonus backdrop, and the stored bonus
    // index and visited list pass through unchanged.
    const BackdropChoice own = Choose(envs, {1, 0, {0}, 2});
    EXPECT_EQ(own.source, Source::EnvironmentBonus);
    EXPECT_EQ(own.environmentIndex, 1);
    EXPECT_EQ(own.state.bonusStageBackdropIndex, 2);
    EXPECT_EQ(own.state.visitedBackdropIndexes, std::vector<int>{0});

    input.nextEnvAfterVisitingAllBackdrops = true;
    input.bonusStageBackdropCount = 3;
    struct Case {
        int stored;
        int entry;
        int next;
    };
    // The shared list has three entries: a stored 2 plays entry 2 and wraps the next to 0, while
    // 3, 7 and -1 are out of range and start over at entry 0 with 1 next.
    for (const Case& k :
         std::vector<Case>{{0, 0, 1}, {2, 2, 0}, {3, 0, 1}, {7, 0, 1}, {-1, 0, 1}}) {
        SCOPED_TRACE(k.stored);
        const BackdropChoice c = Choose(envs, {1, 1, {}, k.stored});
        EXPECT_EQ(c.source, Source::SharedBonus);
        EXPECT_EQ(c.bonusBackdropIndex, k.entry);
        EXPECT_EQ(c.state.bonusStageBackdropIndex, k.next);
        // The state went in with last backdrop 1, so the shared bonus stage resets it to 0 but
        // keeps the environment.
        EXPECT_EQ(c.state.backdropIndex, 0);
        EXPECT_EQ(c.state.environmentIndex, 1);
    }
    EXPECT_TRUE(picker.counts.empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);  // an index beyond the list restarts silently

    // An empty shared list can't be wrapped into, so nothing is chosen and this is the first error
    // logged in the test.
    input.bonusStageBackdropCount = 0;
    EXPECT_EQ(Choose(envs, {}).source, Source::None);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(BackdropChoiceTest, EnvironmentIndexBeyondTheListIsLoggedAndReset) {
    const Envs envs = {{1, 1}, {1, 1}};
    input.level = 5;
    // 2 is one past the end, 9 is far beyond it and -1 lies before it; each is logged once and
    // read as environment 0.
    for (const int stored : {2, 9, -1}) {
        SCOPED_TRACE(stored);
        capture.Clear();
        const BackdropChoice c = Choose(envs, {stored, 0, {}, 0});
        EXPECT_EQ(c.environmentIndex, 0);
        EXPECT_EQ(c.state.environmentIndex, 0);
        ASSERT_EQ(capture.records().size(), 1u);
        EXPECT_EQ(capture.records()[0].level, LogLevel::Error);
        EXPECT_EQ(capture.records()[0].message, "Environment Index goes over data list count.");
    }
    capture.Clear();
    // With no environments there is nothing to fall back to, which logs a second error and chooses
    // nothing.
    EXPECT_EQ(Choose({}, {}).source, Source::None);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST_F(BackdropChoiceTest, EnvironmentWithoutRegularBackdropsFallsBackToTheFirst) {
    input.level = 5;
    for (const bool nextEnv : {false, true}) {
        SCOPED_TRACE(nextEnv);
        capture.Clear();
        input.nextEnvAfterVisitingAllBackdrops = nextEnv;
        // The stored environment 1 is empty, so environment 0 is used, not the usable environment
        // 2. Its backdrop 0 is taken directly, although it is both the last one and visited.
        const BackdropChoice c = Choose({{1, 1}, {}, {1}}, {1, 0, {0}, 0});
        EXPECT_EQ(c.source, Source::Regular);
        EXPECT_EQ(c.environmentIndex, 0);
        EXPECT_EQ(c.backdropIndex, 0);
        // With the switch on the visited list starts anew before the choice is added; with it off
        // the old entry stays and 0 is added again.
        EXPECT_EQ(c.state.visitedBackdropIndexes,
                  (nextEnv ? std::vector<int>{0} : std::vector<int>{0, 0}));
        ASSERT_EQ(capture.records().size(), 1u);
        EXPECT_EQ(capture.records()[0].message, "Environment 1 has no regularBackdrop.");
    }
}

TEST_F(BackdropChoiceTest, WalkingOntoAnEmptyEnvironmentAlsoFallsBackToTheFirst) {
    input.level = 5;
    input.nextEnvAfterVisitingAllBackdrops = true;
    // Here the stored environment is valid but used up, and the empty one is met only by moving on
    // from it.
    const BackdropChoice c = Choose({{1}, {}}, {0, 0, {0}, 0});
    EXPECT_EQ(c.source, Source::Regular);
    EXPECT_EQ(c.environmentIndex, 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Environment 1 has no regularBackdrop."));
}

TEST_F(BackdropChoiceTest, NoRegularBackdropAnywhereLoadsNothing) {
    // A replay must end the same way: one error and no choice, with no endless search for a usable
    // environment.
    for (const bool changeBackdrop : {true, false}) {
        SCOPED_TRACE(changeBackdrop);
        capture.Clear();
        input.changeBackdrop = changeBackdrop;
        EXPECT_EQ(Choose({{}}, {}).source, Source::None);
        ASSERT_EQ(capture.records().size(), 1u);
        EXPECT_EQ(capture.records()[0].message, "Environment 0 has no regularBackdrop.");
    }
}

TEST_F(BackdropChoiceTest, ReplayOfABackdropIndexBeyondItsEnvironmentUsesTheFirst) {
    input.changeBackdrop = false;
    // Index 4 in a list of two is logged and replaced by 0, so stored data that no longer fits
    // still yields a backdrop.
    const BackdropChoice c = Choose({{1, 1}}, {0, 4, {}, 0});
    EXPECT_EQ(c.source, Source::Regular);
    EXPECT_EQ(c.backdropIndex, 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(BackdropChoiceTest, TestSceneWinsAndChangesNothing) {
    input.testSceneEnabled = true;
    // Environment 5 and backdrop 3 don't exist in this data, yet they come back unchanged and
    // unlogged: the test scene is settled before the stored indexes are checked.
    const BackdropChoice c = Choose({{1}}, {5, 3, {3}, 9});
    EXPECT_EQ(c.source, Source::TestScene);
    EXPECT_EQ(c.state.environmentIndex, 5);
    EXPECT_EQ(c.state.backdropIndex, 3);
    EXPECT_TRUE(picker.counts.empty());
    EXPECT_TRUE(capture.records().empty());
}

TEST_F(BackdropChoiceTest, IdenticalEntriesAreVisitedOneByOne) {
    // Two entries with the same barrier (and, in the data, the same scene): each
    // choice records its own index, so both get used before the list runs out.
    input.level = 5;
    // A boss stage lifts the ban on the last backdrop, so the visited list alone decides what is
    // left: first both entries, then only 0.
    input.bossStage = true;
    const Envs envs = {{1, 1}};
    picker.last = true;
    const BackdropChoice first = Choose(envs, {});
    EXPECT_EQ(first.backdropIndex, 1);
    const BackdropChoice second = Choose(envs, first.state);
    EXPECT_EQ(second.backdropIndex, 0);
    EXPECT_EQ(second.state.visitedBackdropIndexes, (std::vector<int>{1, 0}));
}

// --- Linear progression limit, stored indexes, the walk -------------------------------

TEST(BackdropChoiceRules, LinearProgressionMaxLevel) {
    struct Case {
        const char* name;
        bool on;
        int D;
        Envs envs;
        int L;
        int expected;
    };
    // With c environments, a round is c (L + 1) levels, and M is the highest barrier in any
    // environment. The result is D + round * ((M - D) div round + 1) + 1: for M = 14 that is 2 +
    // 12 * 2 + 1 = 27. The division truncates toward zero, so M = 0 still counts one round. No
    // environments would make the round 0, so that case returns 0 before dividing.
    const std::vector<Case> cases = {
        {"switch off", false, 2, {{1, 10}}, 3, 0},
        // c (L + 1) = 12: 2 + 12 * ((10 - 2) div 12 + 1) + 1
        {"one round covers the last barrier", true, 2, {{1, 10}, {4}, {1}}, 3, 15},
        {"barrier 14 needs two rounds", true, 2, {{1}, {14}, {1}}, 3, 27},
        {"barrier exactly a round past D", true, 2, {{1}, {13}, {1}}, 3, 15},
        {"no backdrops at all: M = 0", true, 2, {{}, {}}, 3, 11},  // 2 + 8 * (-2 div 8 + 1) + 1
        {"no environments", true, 2, {}, 3, 0},
        {"negative L counts as 0", true, 0, {{5}}, -4, 7},  // 0 + 1 * (5 + 1) + 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComputeLinearProgressionMaxLevel(c.on, c.D, c.envs, c.L), c.expected);
    }
}

TEST(BackdropChoiceRules, StoredIndexesOutsideTheirListReadAsZero) {
    struct Case {
        int stored;
        std::size_t count;
        int expected;
    };
    // An empty list also gives 0, which is no valid index there, so a caller has to check for
    // emptiness itself.
    for (const Case& c :
         std::vector<Case>{{0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {8, 3, 0}, {-1, 3, 0}, {0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " of " << c.count);
        EXPECT_EQ(StoredIndexOrZero(c.stored, c.count), c.expected);
    }
}

TEST(BackdropChoiceRules, EnvironmentWalkAtTheNextLevel) {
    // Environment 1 of 3, last backdrop 2, visited 2 and 0, bonus index 4: distinct values, so a
    // mixed-up field would show.
    const BackdropChoiceState mid{1, 2, {2, 0}, 4};
    const BackdropChoiceState next = AdvanceEnvironmentAtNextLevel(mid, 3, false);
    EXPECT_EQ(next.environmentIndex, 2);
    EXPECT_TRUE(next.visitedBackdropIndexes.empty());
    EXPECT_EQ(next.backdropIndex, 2);  // the last backdrop is remembered across environments
    EXPECT_EQ(next.bonusStageBackdropIndex, 4);

    // From the last environment, 2 + 1 wraps to 0.
    EXPECT_EQ(AdvanceEnvironmentAtNextLevel({2, 0, {}, 0}, 3, false).environmentIndex, 0);

    // With the flag set the step leaves the environment and its visited list as they were, so the
    // list can go on filling.
    const BackdropChoiceState kept = AdvanceEnvironmentAtNextLevel(mid, 3, true);
    EXPECT_EQ(kept.environmentIndex, 1);
    EXPECT_EQ(kept.visitedBackdropIndexes, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace duel
