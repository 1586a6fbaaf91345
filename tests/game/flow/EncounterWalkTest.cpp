// The walk between encounters with the real level controller: wiring the backdrop,
// the walk along the player's path at the walking speed, arrival starting the fight,
// the boss's health stages from the stops ahead on its path, and the stops of a
// fleeing boss and the player following it.

#include "tests/game/flow/EncounterFixture.h"

namespace duel::testing {
namespace {

constexpr float kOneFrame = 1.0f / 60.0f;

TEST_F(EncounterTest, WiringPutsThePlayerOnItsPathAndTheEnemyOnItsWayIn) {
    MakeLevel();
    LoadLevel();
    PathFollower* follower = player->Follower();
    EXPECT_EQ(follower->path(), ec->PlayerPath());
    EXPECT_FLOAT_EQ(follower->distance(), 0.0f);
    EXPECT_TRUE(follower->triggersEnabled());
    EXPECT_EQ(gm->PlayerSpawn(), &player->transform());
    EXPECT_NEAR(
        glm::length(player->transform().position() - ec->PlayerPath()->GetPositionAtDistance(0)),
        0.0f, 1e-4f);

    // The first encounter: its point is the enemy's spawn, and the path on it the enemy's walk in.
    GameObject* point = ec->Encounters()[0].enemyPoint.Get();
    EXPECT_EQ(gm->EnemySpawn(), &point->transform());
    EXPECT_EQ(enemy->CachedSpawnPoint(), &point->transform());
    EXPECT_EQ(enemy->OpposingShooter(), player);
    EXPECT_EQ(enemy->Follower()->path(), point->GetComponent<SplinePath>());
    EXPECT_EQ(stageVar.Value(), 0);
    EXPECT_EQ(stagesVar.Value().stages.size(), 3u);  // regular, boss, bonus
}

TEST_F(EncounterTest, EachBackdropGetsItsEncounterFlowAndLosesItWhenUnloaded) {
    MakeLevel();
    EXPECT_EQ(gm->EncounterFlowController(), nullptr);
    LoadLevel();
    ASSERT_NE(gm->EncounterFlowController(), nullptr);
    EncounterController* first = ec;
    const Ref<EncounterController> firstRef(first);

    // A deactivated controller keeps its listeners.
    first->gameObject().SetActive(false);
    first->gameObject().SetActive(true);
    EXPECT_EQ(first->onEncounterStart.Size(), 1u);

    world.scenes().UnloadSceneAsync(*gm->CurrentBackdropScene());
    Step();
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(gm->EncounterFlowController(), nullptr) << "the unloaded scene's flow is gone";

    // The level controller loads the next backdrop, which gets a flow of its own.
    events.clear();
    for (int i = 0; i < 120 && !Sent("GameLoaded"); ++i) Step();
    ASSERT_TRUE(Sent("GameLoaded"));
    auto* second = dynamic_cast<EncounterController*>(gm->Encounters());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->onEncounterStart.Size(), 1u);
    EXPECT_EQ(player->Follower()->path(), second->PlayerPath());
}

TEST_F(EncounterTest, WalkAtWalkingSpeedArrivesAndStartsTheFight) {
    MakeLevel();
    LoadLevel();
    rewardVar.SetValue(RewardData{nullptr, SharedRef<float>(40.0f)});
    float arrivedAt = -1.0f;
    Connection arrival = ec->onEncounterStart.Connect([&] { arrivedAt = world.time().time(); });

    WalkToNextEncounter();
    const float start = world.time().time();
    Step();
    EXPECT_TRUE(player->Moving());
    EXPECT_FALSE(player->Active());
    EXPECT_TRUE(TransitionCameraOn());
    EXPECT_FLOAT_EQ(rewardVar.Value().amount.Value(), 0.0f) << "each encounter pays its own reward";

    // Half-way: the distance walked is the walking speed times the time.
    RunUntil([&] { return world.time().time() - start >= 2.0f; }, 3.0f);
    EXPECT_NEAR(Distance(player), kWalkSpeed * (world.time().time() - start),
                kWalkSpeed * kOneFrame * 1.01f);
    EXPECT_LT(arrivedAt, 0.0f);

    RunUntil([&] { return arrivedAt >= 0.0f; }, 6.0f);
    ASSERT_GE(arrivedAt, 0.0f) << "never arrived";
    EXPECT_NEAR(arrivedAt - start, kSecondEncounterAt / kWalkSpeed, 2 * kOneFrame);
    EXPECT_FLOAT_EQ(Distance(player), kSecondEncounterAt);

    // Arrival stops the player there and turns everyone to the fight.
    EXPECT_FALSE(player->Moving());
    EXPECT_FALSE(player->Follower()->follow) << "the turn, not the path, sets the facing now";
    EXPECT_FALSE(TransitionCameraOn());
    FinishTurns();
    EXPECT_TRUE(Faces(player, enemy->transform().position()));
    EXPECT_TRUE(Faces(enemy, player->transform().position()));
    EXPECT_TRUE(player->Active());
    EXPECT_TRUE(enemy->Active());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "BOSS\nBATTLE!");
    RunUntil([] { return false; }, 0.5f);
    EXPECT_FLOAT_EQ(Distance(player), kSecondEncounterAt) << "the player stays at the encounter";
}

TEST_F(EncounterTest, WithTheSpinnerPerEncounterArrivalOnlyTurnsTheShooters) {
    ABTestManager::PowerupsWithSpinnerPerEncounter = true;
    MakeLevel();
    LoadLevel();
    WalkToNextEncounter();
    RunUntil([&] { return !player->Moving() && Distance(player) > 0; }, 6.0f);
    FinishTurns();
    EXPECT_TRUE(Faces(player, enemy->transform().position()));
    EXPECT_TRUE(Faces(enemy, player->transform().position()));
    EXPECT_FALSE(player->Active());
    EXPECT_FALSE(enemy->Active());
    EXPECT_TRUE(powerUpOfferVar.Value()) << "the encounter start popup offers the powerups";
}

TEST_F(EncounterTest, EnemyWalksInAlongItsOwnPathToItsFirstStop) {
    MakeLevel();
    LoadLevel();
    WalkToNextEncounter();
    Step();
    GameObject* bossPoint = ec->Encounters()[1].enemyPoint.Get();
    EXPECT_EQ(enemy->Follower()->path(), bossPoint->GetComponent<SplinePath>());
    EXPECT_TRUE(enemy->Moving());
    RunUntil([&] { return !enemy->Moving(); }, 3.0f);
    EXPECT_FLOAT_EQ(Distance(enemy), bossWalkInStop);
    EXPECT_FALSE(enemy->Follower()->follow) << "it turns to face the player";
    EXPECT_TRUE(player->Moving()) << "the player walks on";
    FinishTurns();
    EXPECT_FALSE(enemy->Active()) << "and waits for the fight";
    EXPECT_TRUE(TransitionCameraOn()) << "an unhurt enemy's stop leaves the walk's camera on";
}

TEST_F(EncounterTest, AnEnemyPointWithoutAPathLeavesTheEnemyStandingThroughTheWalk) {
    firstEnemyWalksIn = false;
    MakeLevel();
    LoadLevel();
    GameObject* point = ec->Encounters()[0].enemyPoint.Get();
    EXPECT_FALSE(enemy->Follower()->hasPath());
    EXPECT_NEAR(glm::length(enemy->transform().position() - point->transform().position()), 0.0f,
                1e-4f);
    enemy->SetActive(true, true);
    ec->MoveToEncounter();
    EXPECT_FALSE(enemy->Moving());
    EXPECT_FALSE(enemy->Active()) << "it leaves the fight for the walk all the same";
    EXPECT_TRUE(player->Moving());
}

TEST_F(EncounterTest, BossHealthStagesComeFromTheStopsAheadOnItsPath) {
    struct Case {
        bool multiStage;
        int stopsAhead;
        int stages;
    };
    for (const Case c : {Case{true, 1, 2}, Case{true, 5, 3}, Case{true, 0, 1}, Case{false, 5, 1}}) {
        SCOPED_TRACE(::testing::Message()
                     << "multi-stage " << c.multiStage << ", " << c.stopsAhead << " stops ahead");
        ABTestManager::MultiStageBosses = c.multiStage;
        bossStopsAhead = c.stopsAhead;
        MakeLevel();
        LoadLevel();
        if (HasFatalFailure()) return;
        WalkToNextEncounter();
        RunUntil([&] { return !player->Moving() && Distance(player) > 0; }, 6.0f);
        EXPECT_EQ(Distance(player), kSecondEncounterAt);
        EXPECT_EQ(enemy->HealthStages(), c.stages);
        // A later arrival keeps the stages a boss already has.
        if (c.stages > 1) {
            enemy->SetHealthStages(3);
            ec->ReachEncounter();
            EXPECT_EQ(enemy->HealthStages(), 3);
        }
        world.scenes().UnloadAllNow();
        world.scenes().CreateScene("Main");
        events.clear();
        stageVar.SetValue(0);
    }
}

TEST_F(EncounterTest, ARegularEncounterHasOneHealthStage) {
    ABTestManager::MultiStageBosses = true;
    MakeLevel();
    LoadLevel();
    enemy->SetHealthStages(3);
    ec->ReachEncounter();  // stage 0 is a regular stage
    EXPECT_EQ(enemy->HealthStages(), 1);
    RecordMessage();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "SHOOT!");
}

// After a health stage is lost the boss runs to its next stop and the player follows
// to a stop of its own; the fight resumes when both stand, whichever arrives first.
TEST_F(EncounterTest, FleeingBossAndFollowingPlayerResumeTheFightAtTheirStops) {
    for (const bool bossFirst : {true, false}) {
        SCOPED_TRACE(bossFirst ? "boss arrives first" : "player arrives first");
        ABTestManager::MultiStageBosses = true;
        bossStopsAhead = 2;
        MakeLevel();
        LoadLevel();
        if (HasFatalFailure()) return;
        WalkToNextEncounter();
        RunUntil([&] { return !player->Moving() && Distance(player) > 0; }, 6.0f);
        ASSERT_EQ(enemy->HealthStages(), 3);

        // The boss lost a stage: it flees along its path ("ShooterFleeing" follows its stumble).
        SetHealth(enemy, 66);
        enemy->LookAtOpponent(false, false, false);
        enemy->SetMoving(true);
        if (!bossFirst) enemy->Follower()->followSpeed = kWalkSpeed / 4;  // a slow runner
        world.Get<EventBus>().Send("ShooterFleeing");
        messages.clear();
        const float fled = world.time().time();
        RunUntil(
            [&] {
                return !player->Moving() && Distance(player) > kSecondEncounterAt &&
                       !enemy->Moving();
            },
            20.0f);
        EXPECT_GT(world.time().time() - fled, 1.5f) << "the player sets off 1.5 s after the flight";
        EXPECT_FLOAT_EQ(Distance(player), kPlayerStopAt);
        EXPECT_FLOAT_EQ(Distance(enemy), bossWalkInStop + kBossStopSpacing);

        // Each turned to face the other at its stop, then both to the fight.
        FinishTurns();
        EXPECT_TRUE(Faces(player, enemy->transform().position()));
        EXPECT_TRUE(Faces(enemy, player->transform().position()));
        EXPECT_TRUE(player->Active());
        EXPECT_TRUE(enemy->Active());
        EXPECT_EQ(messages, std::vector<std::string>{"SHOOT!"});
        EXPECT_FALSE(gm->PlayerMoved());
        EXPECT_FALSE(TransitionCameraOn()) << "a stop with the boss hurt ends the walk's camera";

        world.scenes().UnloadAllNow();
        world.scenes().CreateScene("Main");
        events.clear();
        stageVar.SetValue(0);
    }
}

}  // namespace
}  // namespace duel::testing
