// The encounter controller's own rules: the index queries, the milestones' listeners
// and the pure rules of health stages, the largest encounter and the enemies' pace.

#include <gtest/gtest.h>

#include "game/data/ABTestManager.h"
#include "game/flow/EncounterController.h"
#include "game/flow/EncounterRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/path/SplinePath.h"

namespace duel {
namespace {

// The switches are static and outlive a test, so they are reset both before and after each one.
// Otherwise the shop switch turned on below would leak into later tests. A single point object
// stands in for every spawn point, since these tests count points and never use their positions.
class EncounterControllerTest : public ::testing::Test {
  protected:
    EncounterControllerTest() {
        ABTestManager::ResetSwitches();
        Scene& scene = world.scenes().CreateScene("Backdrop");
        GameObject* root = world.CreateGameObject("Root", scene);
        ec = root->AddComponent<EncounterController>();
        point = world.CreateGameObject("Point", &root->transform());
    }
    ~EncounterControllerTest() override { ABTestManager::ResetSwitches(); }

    // `n` encounters, the i-th with i extra enemy points.
    void MakeEncounters(int n) {
        // Clearing first lets one test call this again with another size.
        ec->opponentEncounters.clear();
        for (int i = 0; i < n; ++i) {
            Encounter e{point, {}};
            for (int k = 0; k < i; ++k) e.otherEnemyPoints.emplace_back(point);
            ec->opponentEncounters.push_back(e);
        }
    }

    World world;
    EncounterController* ec = nullptr;
    GameObject* point = nullptr;
};

TEST_F(EncounterControllerTest, IndexQueriesFollowTheEncounterList) {
    MakeEncounters(3);
    struct Case {
        int index;
        bool last, completed;
        int remaining;
    };
    // The remaining count is the list size plus one minus the index: with three encounters, index
    // 0 gives 4 and index 2 gives 2. It is not clamped, so index 5 gives -1. The last-encounter
    // query holds from index 2 onwards, past the end too, while completion starts at index 3,
    // where there is no current encounter.
    for (const Case c :
         {Case{0, false, false, 4}, Case{1, false, false, 3}, Case{2, true, false, 2},
          Case{3, true, true, 1}, Case{5, true, true, -1}}) {
        ec->encounterIndex = c.index;
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ec->IsLastEncounter(), c.last);
        EXPECT_EQ(ec->CompletedEncounters(), c.completed);
        EXPECT_EQ(ec->GetNumberOfRemainingEncounters(), c.remaining);
        EXPECT_EQ(ec->CurrentEncounter() != nullptr, !c.completed);
    }
    // The loop left the index at 5; advancing still adds one, although the list ended at 3.
    ec->NextEncounter();
    EXPECT_EQ(ec->EncounterIndex(), 6);
    ec->BackToFirstEncounter();
    EXPECT_EQ(ec->CurrentEncounter(), &ec->Encounters()[0]);
}

TEST_F(EncounterControllerTest, LargestEncounterCountsTheMainEnemy) {
    // An empty list gives 0, not 1: the main enemy counts only where there is an encounter.
    EXPECT_EQ(ec->GetMaxPotentialEnemiesForEncounter(), 0);
    MakeEncounters(1);
    EXPECT_EQ(ec->GetMaxPotentialEnemiesForEncounter(), 1);
    MakeEncounters(4);  // the last has 3 extra points
    EXPECT_EQ(ec->GetMaxPotentialEnemiesForEncounter(), 4);
}

TEST_F(EncounterControllerTest, MilestonesReachTheirListeners) {
    int starts = 0, moves = 0, shops = 0;
    SplinePath* stopped = nullptr;
    // The path has no points; it only provides a pointer to recognise when the stop's listener
    // receives it.
    auto* path = point->AddComponent<SplinePath>();
    Connection a = ec->onEncounterStart.Connect([&] { ++starts; });
    Connection b = ec->onMoveStart.Connect([&] { ++moves; });
    Connection d = ec->onStop.Connect([&](SplinePath* p) { stopped = p; });
    ec->ReachEncounter();
    ec->MoveToEncounter();
    ec->ReachStop(path);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(stopped, path);

    // The shop stop needs the switch and a listener.
    ec->ReachInGameShop();
    // The call before this had neither switch nor listener; the next has the listener but not the
    // switch. Both must leave the count at 0.
    Connection c = ec->onShopOpen.Connect([&] { ++shops; });
    ec->ReachInGameShop();
    EXPECT_EQ(shops, 0);
    ABTestManager::InGameShop = true;
    ec->ReachInGameShop();
    EXPECT_EQ(shops, 1);
    // The switch stays on here, so only the missing listener can keep the shop count at 1.
    c.Disconnect();
    a.Disconnect();
    ec->ReachInGameShop();
    ec->ReachEncounter();  // no listener left: nothing happens
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(starts, 1);
}

TEST(EncounterRulesTest, BossHealthStagesFromTheStopsAhead) {
    struct Case {
        int stopsAhead, stages;
    };
    // The result is the stops ahead plus one, held between 1 and 3: 5 stops would make 6 but give
    // 3, and -1 would make 0 but gives 1.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{5, 3}, Case{-1, 1}}) {
        EXPECT_EQ(BossHealthStages(c.stopsAhead), c.stages) << c.stopsAhead << " stops ahead";
    }
}

TEST(EncounterRulesTest, SeveralEnemiesShareOnePace) {
    struct Case {
        int enemies;
        float wait, damage;
    };
    // The wait grows with the number of enemies and the damage shrinks by the same factor, so
    // their product stays 1: three enemies wait three times as long and deal a third of the
    // damage.
    for (const Case c : {Case{1, 1.0f, 1.0f}, Case{2, 2.0f, 0.5f}, Case{3, 3.0f, 1.0f / 3.0f}}) {
        const EncounterEnemyPace pace = MultipleEnemyPace(c.enemies);
        EXPECT_FLOAT_EQ(pace.shotWaitTimeMultiplier, c.wait) << c.enemies;
        EXPECT_FLOAT_EQ(pace.damageMultiplier, c.damage) << c.enemies;
    }
}

}  // namespace
}  // namespace duel
