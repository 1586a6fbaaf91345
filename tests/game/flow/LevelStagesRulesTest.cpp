/*
 * Checks the rules that turn a level's encounter count, its dummy flag and the bonus switch into
 * an ordered list of stage kinds, and the queries that read such a list by stage index. The rules
 * are plain functions, so the tests need no world or assets and run mostly as tables of inputs
 * with their expected results. One test feeds the built list straight into the queries, which ties
 * the two halves together. The last two cover the level number rules for several enemies and for
 * dummy levels.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/flow/LevelStagesRules.h"

namespace duel {
namespace {

// Short names keep the tables readable: {R, R, B, X} is two regular fights, a boss and a bonus
// stage.
constexpr StageKind R = StageKind::Regular;
constexpr StageKind B = StageKind::Boss;
constexpr StageKind X = StageKind::Bonus;

struct StagesCase {
    const char* name;
    bool dummyLevel;
    std::optional<int> opponentEncounters;  // empty: the scene has no encounter controller
    bool bonusStages;
    std::vector<StageKind> expected;
};

// A count of n above zero gives n - 1 regular stages and then a boss, with the bonus stage last if
// its switch is on: 4 gives R, R, R, B, X. A dummy level, a missing controller or a count of zero
// or less falls back to one regular stage, and then the bonus switch has no effect.
TEST(LevelStages, ListFollowsEncountersDummyLevelsAndBonusSwitch) {
    const std::vector<StagesCase> cases = {
        {"four encounters with bonus", false, 4, true, {R, R, R, B, X}},
        {"four encounters without bonus", false, 4, false, {R, R, R, B}},
        {"one encounter is a boss stage only", false, 1, false, {B}},
        {"one encounter with bonus", false, 1, true, {B, X}},
        {"dummy level ignores the encounters", true, 4, true, {R}},
        {"dummy level without a controller", true, std::nullopt, true, {R}},
        {"no encounter controller: one fight, no bonus", false, std::nullopt, true, {R}},
        {"controller without opponent encounters plays one fight", false, 0, true, {R}},
        {"negative encounter count too", false, -2, false, {R}},
    };
    for (const StagesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetermineLevelStages(c.dummyLevel, c.opponentEncounters, c.bonusStages),
                  c.expected);
    }
}

// Stages count from 0, so in this list of four, index 3 is the last. Index 4 and index -1 lie just
// outside the list and must answer false to all four queries instead of reading past its ends.
TEST(LevelStages, KindQueriesReadTheCurrentStageAndAreFalseOutsideTheList) {
    const std::vector<StageKind> stages = {R, R, B, X};
    struct QueryCase {
        int stage;
        bool regular, boss, bonus, last;
    };
    const std::vector<QueryCase> cases = {
        {0, true, false, false, false},  {1, true, false, false, false},
        {2, false, true, false, false},  {3, false, false, true, true},
        {4, false, false, false, false}, {-1, false, false, false, false},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(IsRegularEnemyStage(stages, c.stage), c.regular);
        EXPECT_EQ(IsBossEnemyStage(stages, c.stage), c.boss);
        EXPECT_EQ(IsBonusStage(stages, c.stage), c.bonus);
        EXPECT_EQ(IsLastLevelStage(stages, c.stage), c.last);
    }
}

TEST(LevelStages, LastStageIsTheBonusStageWhenThereIsOneElseTheBoss) {
    // Three encounters give R, R, B, X with the bonus, so the last index is 3, and R, R, B without
    // it, so the last index is 2.
    const std::vector<StageKind> withBonus = DetermineLevelStages(false, 3, true);
    const std::vector<StageKind> withoutBonus = DetermineLevelStages(false, 3, false);
    EXPECT_TRUE(IsBonusStage(withBonus, 3) && IsLastLevelStage(withBonus, 3));
    EXPECT_FALSE(IsLastLevelStage(withBonus, 2));
    EXPECT_TRUE(IsBossEnemyStage(withoutBonus, 2) && IsLastLevelStage(withoutBonus, 2));
    EXPECT_FALSE(IsLastLevelStage({}, 0));
    EXPECT_TRUE(IsLastLevelStage({}, -1));  // the plain count rule: 0 stages == -1 + 1
}

TEST(LevelStages, SeveralEnemiesOnlyAboveTheBarrierAndWithTheSwitch) {
    struct MultiCase {
        bool on;
        int level;
        bool expected;
    };
    // The barrier itself is excluded: with 5, level 5 still has one enemy and level 6 is the first
    // with several. The switch must be on as well.
    const int barrier = 5;
    const std::vector<MultiCase> cases = {
        {true, 4, false}, {true, 5, false}, {true, 6, true}, {true, 40, true}, {false, 6, false},
    };
    for (const MultiCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.on << " level " << c.level);
        EXPECT_EQ(IsMultipleEnemyStage(c.on, c.level, barrier), c.expected);
    }
}

// A level of zero or more is looked up as it is and the current level is ignored, so {1, 7} is
// true. A negative one is replaced by the current level: {-1, 2} looks up 2 and finds it, while
// {-5, 3} looks up 3 and does not.
TEST(LevelStages, DummyLevelLookUpWithNegativeMeaningTheCurrentLevel) {
    const std::vector<int> dummy = {1, 2};
    struct DummyCase {
        int level, current;
        bool expected;
    };
    const std::vector<DummyCase> cases = {
        {1, 7, true},  {2, 7, true},
        {3, 1, false}, {0, 1, false},  // 0 is a level number, not "current"
        {-1, 2, true}, {-5, 3, false},
    };
    for (const DummyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " current " << c.current);
        EXPECT_EQ(IsDummyLevel(c.level, c.current, dummy), c.expected);
    }
    // With no dummy levels listed, the fallback to the current level 1 finds nothing.
    EXPECT_FALSE(IsDummyLevel(-1, 1, {}));
}

}  // namespace
}  // namespace duel
