// The level controller keeps the run moving: a bonus stage without a backdrop to be
// played in is left out, a backdrop record that names no scene is not loaded, a stage
// set up again without a fight is reported, and extreme saved levels move safely.

#include <climits>

#include "game/flow/LevelNumber.h"
#include "platform/base/Log.h"
#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

int LoadedScenesNamed(World& world, const std::string& name) {
    int n = 0;
    for (int i = 0; i < world.scenes().sceneCount(); ++i)
        n += world.scenes().GetSceneAt(i)->name() == name;
    return n;
}

struct BonusCase {
    const char* name;
    bool sharedList;  // NextEnvAfterVisitingAllBackdrops: the shared list, else the environment's
    std::vector<SceneRecord> backdrops;
    bool bonus;
};

void PrintTo(const BonusCase& c, std::ostream* os) {
    *os << c.name;
}

class BonusBackdrop : public GameManagerTest, public ::testing::WithParamInterface<BonusCase> {};

// One encounter (a boss) and the bonus stages on: the boss's win leads to the bonus
// stage only where there is a bonus backdrop; without one it ends the level.
TEST_P(BonusBackdrop, TheBonusStageIsPlayedOnlyWithABackdropElseTheBossWinEndsTheLevel) {
    const BonusCase& c = GetParam();
    ABTestManager::BonusStagesWithCountdown = true;
    ABTestManager::NextEnvAfterVisitingAllBackdrops = c.sharedList;
    encounterCount = 1;
    environment = encounterEnvironment;
    environment.bonusBackdropScene = SharedRef<SceneRecord>();
    if (!c.sharedList && !c.backdrops.empty())
        environment.bonusBackdropScene = SharedRef<SceneRecord>(c.backdrops[0]);
    MakeController();
    std::vector<SharedRef<SceneRecord>> shared;
    if (c.sharedList)
        for (const SceneRecord& r : c.backdrops) shared.emplace_back(r);
    gm->SetBonusStageBackdrops(shared);
    LoadLevel();
    ASSERT_EQ(stagesVar.Value().stages.size(), c.bonus ? 2u : 1u);

    Send("PlayGame");
    SetHealth(enemy, 0);
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelCompleted", 3.0f), nullptr);
    EXPECT_EQ(gm->IsBonusStage(), c.bonus);
    EXPECT_EQ(levelVar.Value(), c.bonus ? 1 : 2);
    LoadLevel();
    EXPECT_EQ(BackdropName(), c.bonus ? "Bonus" : "Encounters");
    EXPECT_EQ(LoadedScenesNamed(world, "Main"), 1) << "the main scene is never loaded again";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BonusBackdrop,
    ::testing::Values(BonusCase{"EnvironmentsOwn", false, {{"Bonus", 3, true}}, true},
                      BonusCase{"EnvironmentWithout", false, {}, false},
                      BonusCase{"SharedList", true, {{"Bonus", 3, true}}, true},
                      BonusCase{"EmptySharedList", true, {}, false},
                      BonusCase{"SharedEntryNamingNoScene", true, {SceneRecord{}}, false}),
    [](const ::testing::TestParamInfo<BonusCase>& p) { return std::string(p.param.name); });

TEST_F(GameManagerTest, ABackdropRecordNamingNoSceneIsRefusedWithTheLevelAndStage) {
    environment.regularBackdrops = {{0, SharedRef<SceneRecord>()}};
    MakeController();
    LogCapture log;
    Send("LoadGame");
    RunFor(1.0f);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Level 1 stage 0: the backdrop chosen names no scene"))
        << (log.records().empty() ? "" : log.records().back().message);
    EXPECT_EQ(LoadedScenesNamed(world, "Main"), 1);
    EXPECT_EQ(Find("GameLoaded"), nullptr);
}

TEST_F(GameManagerTest, AStageSetUpAgainWithoutAFightIsReportedAsNoProgress) {
    levelVar.SetValue(4);
    MakeController();
    LogCapture log;
    LoadLevel();
    Send("PlayGame");  // a fight, then the same stage again: a lost fight's replay
    LoadLevel();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    LoadLevel();  // no fight since
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No progress: level 4 stage 0"));
}

TEST(LevelNumber, StepsByOneAndStaysAtTheEndsOfTheRange) {
    EXPECT_EQ(NextLevelNumber(1), 2);
    EXPECT_EQ(NextLevelNumber(-1), 0);
    EXPECT_EQ(NextLevelNumber(INT_MAX), INT_MAX);
    EXPECT_EQ(NextLevelNumber(INT_MIN), INT_MIN + 1);
    EXPECT_EQ(LevelIndexOf(1), 0);
    EXPECT_EQ(LevelIndexOf(INT_MAX), INT_MAX - 1);
    EXPECT_EQ(LevelIndexOf(INT_MIN), INT_MIN);
}

TEST_F(GameManagerTest, TheLevelArithmeticHoldsAtTheExtremesOfASavedLevel) {
    levelVar.SetValue(INT_MAX);
    MakeController();
    gm->NextLevel();
    EXPECT_EQ(levelVar.Value(), INT_MAX) << "the last level number is kept, not wrapped";
    EXPECT_EQ(gm->LevelIndex(), INT_MAX - 1);
    LoadLevel();  // the backdrop choice reads the level too
    EXPECT_EQ(gm->LevelIndex(), INT_MAX - 1);

    levelVar.SetValue(INT_MIN);
    gm->ReadPlayerData();
    EXPECT_EQ(gm->LevelIndex(), INT_MIN);
    LoadLevel();
    EXPECT_EQ(gm->LevelIndex(), INT_MIN);
}

}  // namespace
}  // namespace duel::testing
