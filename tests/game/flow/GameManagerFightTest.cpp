// The level controller deciding a fight: the leader, the reward, the delays of the
// level-end events in game time, the level-end bookkeeping and the revive.

#include "game/economy/Upgrade.h"
#include "game/flow/SlowMotionSettings.h"
#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

TEST_F(GameManagerTest, TheLeaderIsThePlayerOnlyWhenEveryEnemyIsDefeated) {
    MakeController();
    struct Case {
        const char* name;
        int enemy, extraA, extraB;
        bool extraBActive;
        int leader;  // 0 player, 1 enemy, 2 extra A, 3 extra B
    };
    const std::vector<Case> cases = {
        {"all defeated", 0, 0, -5, true, 0},
        {"main at 0, extra alive", 0, 10, 0, true, 2},
        {"tie keeps the main enemy", 40, 40, 10, true, 1},
        {"strictly greater wins", 40, 41, 60, true, 3},
        {"inactive extras do not lead", 40, 10, 90, false, 1},
        {"inactive alive extra does not stop a win", 0, 0, 50, false, 0},
    };
    ShooterController* a = AddExtraEnemy(0);
    ShooterController* b = AddExtraEnemy(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHealth(enemy, c.enemy);
        SetHealth(a, c.extraA);
        SetHealth(b, c.extraB);
        b->gameObject().SetActive(c.extraBActive);
        ShooterController* expected[] = {player, enemy, a, b};
        EXPECT_EQ(gm->GetLeader(), expected[c.leader]);
    }
    // Shooters at exactly 0 still count as alive; below 0 they do not.
    b->gameObject().SetActive(true);
    SetHealth(enemy, 0);
    SetHealth(a, 0);
    SetHealth(b, -1);
    EXPECT_EQ(gm->GetActiveAndAliveEnemyShooters(), (std::vector<ShooterController*>{enemy, a}));
    EXPECT_EQ(gm->GetActiveEnemyShooters().size(), 3u);
}

TEST_F(GameManagerTest, AWonFightPaysTheBountyOncePerActiveEnemy) {
    MakeController();
    LoadLevel();
    ShooterController* a = AddExtraEnemy(0);
    ShooterController* b = AddExtraEnemy(0);
    ShooterController* hidden = AddExtraEnemy(0);
    hidden->gameObject().SetActive(false);
    Currency gold;
    currentEnemyVar.Update([&](CharacterData& c) { c.bounty.currencyType = &gold; });
    rewardVar.Update([](RewardData& r) { r.amount.SetValue(0.0f); });
    Send("PlayGame");
    SetHealth(enemy, 0);
    (void)a;
    (void)b;
    Send("ShooterDefeated");
    EXPECT_FLOAT_EQ(rewardVar.Value().amount.Value(), 3 * 15.0f);
    EXPECT_EQ(rewardVar.Value().currencyType, &gold);
    // The winner dances a third of the level-end delay later, which takes it out of the fight.
    ASSERT_TRUE(player->Active());
    RunFor(2.0f / 3.0f - 2 * kFrame);
    EXPECT_TRUE(player->Active());
    RunFor(3 * kFrame);
    EXPECT_FALSE(player->Active()) << "dancing";
}

TEST_F(GameManagerTest, ALostFightPaysNothingAndTheLivingEnemiesDance) {
    MakeController();
    LoadLevel();
    AddExtraEnemy(0);
    Send("PlayGame");
    SetHealth(player, 0);
    Send("ShooterDefeated");
    EXPECT_FLOAT_EQ(rewardVar.Value().amount.Value(), 0.0f);
    RunFor(2.0f / 3.0f - 2 * kFrame);
    EXPECT_TRUE(enemy->Active());
    RunFor(3 * kFrame);
    EXPECT_FALSE(enemy->Active()) << "dancing";
}

TEST_F(GameManagerTest, LevelEndEventsWaitInGameTimeWhileThePowerupPopupWaitsInRealTime) {
    MakeController();
    PopupView* select = AddPopup("PowerupSelectPopup");
    LoadLevel();
    Send("PlayGame");
    // The slow motion of a decisive shot, lasting past the level end.
    SlowMotionSettings slowMotion;
    slowMotion.checks = 1;
    gm->StartSlowMotion(nullptr, 60.0f, slowMotion);
    for (int i = 0; i < 600 && gm->CurrentTimeScale() > 0.055f; ++i) Step();
    ASSERT_FLOAT_EQ(gm->CurrentTimeScale(), 0.055f);
    Step();
    events.clear();
    const float realStart = world.time().unscaledTime();
    const float gameStart = world.time().time();
    SetHealth(enemy, 0);
    Send("ShooterDefeated");
    Send("PickPowerUp");

    RunFor(0.75f + 2 * kFrame);
    EXPECT_TRUE(select->isShown()) << "0.75 s of real time, whatever the time scale";
    EXPECT_EQ(Find("LevelCompleted"), nullptr);

    const RecordedEvent* completed = RunUntil("LevelCompleted", 40.0f);
    ASSERT_NE(completed, nullptr);
    EXPECT_NEAR(completed->gameTime - gameStart, 2.0f, 0.055f * kFrame + 1e-3f);
    EXPECT_NEAR(completed->realTime - realStart, 2.0f / 0.055f, 2 * kFrame);
    // The fixed step follows the time scale.
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime(), 0.055f * 0.02f);
}

TEST_F(GameManagerTest, LevelCompletedComesTwoSecondsAfterTheVictoryAndBossDefeatedJustAfter) {
    encounterCount = 1;  // one encounter: a boss stage, then the bonus stage
    environment = encounterEnvironment;
    MakeController();
    LoadLevel();
    ASSERT_NE(gm->Encounters(), nullptr);
    ASSERT_TRUE(gm->IsBossEnemyStage());
    EXPECT_TRUE(gm->IsLevelBossBattle());
    Send("PlayGame");
    events.clear();
    SetHealth(enemy, 0);
    Send("ShooterDefeated");
    // Copied: the record of events grows as the frames run.
    const RecordedEvent* found = Find("FinalVictoryScreen");  // the last encounter
    ASSERT_NE(found, nullptr);
    const RecordedEvent victoryEvent = *found;
    const RecordedEvent* victory = &victoryEvent;
    EXPECT_EQ(Find("TransitionVictoryScreen"), nullptr);
    const RecordedEvent* completed = RunUntil("LevelCompleted", 3.0f);
    ASSERT_NE(completed, nullptr);
    EXPECT_NEAR(completed->gameTime - victory->gameTime, 2.0f, kFrame + 1e-4f);
    const RecordedEvent* bossDefeated = RunUntil("BossDefeated", 1.0f);
    ASSERT_NE(bossDefeated, nullptr);
    EXPECT_NEAR(bossDefeated->gameTime - victory->gameTime, 2.05f, kFrame + 1e-4f);
    // The won boss stage moves on to the bonus stage of the same level.
    EXPECT_EQ(stageVar.Value(), 1);
    EXPECT_TRUE(gm->IsBonusStage());
    EXPECT_EQ(levelVar.Value(), 1);
}

TEST_F(GameManagerTest, AnUndecidedDefeatChangesNothingButStopsTheCountdown) {
    MakeController();
    LoadLevel();
    AddExtraEnemy(50);
    Send("PlayGame");
    countdown->SetEnabled(true);
    events.clear();
    SetHealth(enemy, 0);
    Send("ShooterDefeated");
    EXPECT_FALSE(gm->EncounterOver());
    EXPECT_FALSE(countdown->enabled());
    RunFor(3.5f);
    EXPECT_EQ(Find("LevelCompleted"), nullptr);
    EXPECT_EQ(Find("LevelFailed"), nullptr);
    EXPECT_FLOAT_EQ(rewardVar.Value().amount.Value(), 0.0f);
}

TEST_F(GameManagerTest, TheBonusStageEndsAtTheFirstDefeatWithTheFinalScreenAndThreeSeconds) {
    ABTestManager::BonusStagesWithCountdown = true;
    encounterCount = 1;
    environment = encounterEnvironment;
    MakeController();
    LoadLevel();
    ASSERT_EQ(stagesVar.Value().stages.size(), 2u);  // the boss stage, then the bonus stage
    // A won boss stage: on to the bonus stage, whose backdrop is the environment's.
    Send("PlayGame");
    SetHealth(enemy, 0);
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelCompleted", 3.0f), nullptr);
    ASSERT_TRUE(gm->IsBonusStage());
    LoadLevel();
    EXPECT_EQ(BackdropName(), "Bonus");
    EXPECT_FALSE(enemy->gameObject().activeSelf()) << "no enemy in a bonus stage";

    events.clear();
    Send("PlayGame");
    EXPECT_FLOAT_EQ(countdown->from, 30.0f);
    EXPECT_TRUE(countdown->enabled());
    Send("CountdownEnded");
    const RecordedEvent* found = Find("FinalVictoryScreen");
    ASSERT_NE(found, nullptr);
    const RecordedEvent victoryEvent = *found;  // the record grows as the frames run
    const RecordedEvent* victory = &victoryEvent;
    EXPECT_FALSE(countdown->enabled());
    const RecordedEvent* completed = RunUntil("LevelCompleted", 4.0f);
    ASSERT_NE(completed, nullptr);
    EXPECT_NEAR(completed->gameTime - victory->gameTime, 3.0f, kFrame + 1e-4f);
    // The bonus stage was the last: the next level, from its first stage.
    EXPECT_EQ(levelVar.Value(), 2);
    EXPECT_EQ(stageVar.Value(), 0);
    EXPECT_TRUE(gm->WonLast());
}

// A bonus stage switches the extra enemies off; the next fight's stage switches them on
// again, though their objects were left inactive (otherwise an extra enemy set up for an
// encounter stands there switched off: counted alive, never fighting).
TEST_F(GameManagerTest, ExtraEnemiesSwitchedOffByABonusStageFightAgainAfterIt) {
    ABTestManager::BonusStagesWithCountdown = true;
    encounterCount = 1;
    environment = encounterEnvironment;
    MakeController();
    ShooterController* extra = AddExtraEnemy(50);
    LoadLevel();
    EXPECT_TRUE(extra->enabled());
    Send("PlayGame");
    SetHealth(enemy, 0);
    SetHealth(extra, 0);
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelCompleted", 3.0f), nullptr);
    ASSERT_TRUE(gm->IsBonusStage());
    LoadLevel();
    EXPECT_FALSE(extra->enabled());
    EXPECT_FALSE(extra->gameObject().activeSelf());
    events.clear();
    Send("PlayGame");
    Send("CountdownEnded");
    ASSERT_NE(RunUntil("LevelCompleted", 4.0f), nullptr);
    LoadLevel();
    ASSERT_FALSE(gm->IsBonusStage());
    EXPECT_TRUE(extra->enabled()) << "the next level's extra enemy fights again";
}

TEST_F(GameManagerTest, NextLevelWalksTheEnvironmentsAndFactions) {
    prefs.SetInt(GameManager::kEnvironmentIndexKey, 1);  // the last of two
    prefs.SetInt(GameManager::kFactionIndexKey, 0);
    MakeController();
    LoadLevel();  // a backdrop of the environment is visited
    ASSERT_EQ(gm->EnvironmentIndex(), 1);
    ASSERT_FALSE(gm->VisitedBackdropIndexes().empty());
    gm->NextLevel();
    EXPECT_EQ(gm->EnvironmentIndex(), 0);
    EXPECT_TRUE(gm->VisitedBackdropIndexes().empty());
    EXPECT_EQ(gm->FactionIndex(), 1);
    EXPECT_EQ(levelVar.Value(), 2);
    EXPECT_EQ(gm->LevelIndex(), 1);
    gm->NextLevel();
    EXPECT_EQ(gm->EnvironmentIndex(), 1);
    EXPECT_EQ(gm->FactionIndex(), 0);  // after the last faction

    // Leaving a dummy level resets the faction.
    rules.dummyLevels = {3};
    gm->NextLevel();
    EXPECT_EQ(levelVar.Value(), 4);
    EXPECT_EQ(gm->FactionIndex(), 0);
}

TEST_F(GameManagerTest, TheReviveLetsTheLostFightGoOnInPlaceOnce) {
    MakeController();
    LoadLevel();
    Send("PlayGame");
    SetHealth(player, 0);
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelFailed", 3.0f), nullptr);
    EXPECT_FALSE(player->Active());
    ASSERT_TRUE(gm->CanBeRevived());
    gm->DoRevivePlayer();
    EXPECT_EQ(player->CurrentHealth(), 1) << "revived with one point of health";
    EXPECT_TRUE(player->Active());
    EXPECT_TRUE(enemy->Active());
    EXPECT_FALSE(gm->CanBeRevived());
    EXPECT_FALSE(gm->EncounterOver());
    EXPECT_EQ(stageVar.Value(), 0);
    EXPECT_EQ(levelVar.Value(), 1);
    // The next level start allows a revive again.
    LoadLevel();
    EXPECT_TRUE(gm->CanBeRevived());
}

TEST_F(GameManagerTest, MovingToTheNextEncounterStartsTheWalkAfterTheInterstitial) {
    environment = encounterEnvironment;
    encounterCount = 3;
    MakeController();
    LoadLevel();
    auto* encounters = dynamic_cast<StandInEncounters*>(gm->Encounters());
    ASSERT_NE(encounters, nullptr);
    ASSERT_EQ(stagesVar.Value().stages.size(), 4u);  // regular, regular, boss, bonus
    EXPECT_EQ(gm->EnemyCountInStage(), 1);
    Send("PlayGame");
    SetHealth(enemy, 0);
    Send("ShooterDefeated");
    EXPECT_NE(Find("TransitionVictoryScreen"), nullptr);
    ASSERT_NE(RunUntil("LevelCompleted", 3.0f), nullptr);
    EXPECT_EQ(stageVar.Value(), 1);
    EXPECT_EQ(encounters->index, 1);
    EXPECT_TRUE(gm->EncounterOver());

    Send("MoveToNextEncounter");
    RunFor(0.2f);  // the interstitial plays and completes
    EXPECT_EQ(encounters->moves, 1);
    EXPECT_FALSE(gm->EncounterOver());
    EXPECT_TRUE(player->Active());
}

}  // namespace
}  // namespace duel::testing

namespace duel::testing {
namespace {

TEST_F(GameManagerTest, EnemyStatsComeFromTheLevelTheSwitchesAndThePlayersUpgradeCurves) {
    Upgrade health, power;
    for (Upgrade* u : {&health, &power}) {
        u->maxLevel = 100;
        u->valueIncrementCurve = AnimationCurve::Linear(0, 0, 1, 1);
        u->priceIncrementCurve = AnimationCurve::Linear(0, 0, 1, 1);
        u->basePrice = u->maxPrice = 20.0f;
    }
    health.baseValue = 100.0f;
    health.maxValue = 1090.0f;
    power.baseValue = 10.0f;
    power.maxValue = 109.0f;
    rules.dummyLevels = {1};
    MakeController();
    gm->SetHealthUpgrade(&health);
    gm->SetPowerUpgrade(&power);
    struct Case {
        const char* name;
        bool improvedBosses, boss;
        float maxHealth, damage;
    };
    // Level 1 is a dummy level: the budget is 0, so level 1 of each upgrade; the
    // growth at the first balancing level truncates to nothing.
    for (const Case& c :
         {Case{"regular", true, false, 100, 10}, Case{"boss, improved", true, true, 175, 17},
          Case{"boss", false, true, 110, 11}}) {
        SCOPED_TRACE(c.name);
        ABTestManager::AdjustedBalancingV2 = true;
        ABTestManager::ImprovedBosses = c.improvedBosses;
        // The stage's set-up: a boss stage makes the level a boss battle.
        stagesVar.SetValue(LevelStages{{c.boss ? &boss : &regular}});
        gm->OnMessage({"GameLoaded", {}, {}});
        ASSERT_EQ(gm->IsLevelBossBattle(), c.boss);
        gm->SetEnemyStats(enemy);
        EXPECT_FLOAT_EQ(enemy->BaseMaxHealth(), c.maxHealth);
        EXPECT_FLOAT_EQ(enemy->BasePowerValue(), c.damage);
    }
    // An enemy whose object is off is left alone.
    enemy->gameObject().SetActive(false);
    enemy->SetStats(-1, -1);
    gm->SetEnemyStats(enemy);
    EXPECT_FLOAT_EQ(enemy->BaseMaxHealth(), -1);
}

}  // namespace
}  // namespace duel::testing

namespace duel::testing {
namespace {

TEST_F(GameManagerTest, InADummyLevelTheFirstDefeatDecidesTheFight) {
    rules.dummyLevels = {1};
    gm = nullptr;
    MakeController();
    gm->SetDummyLevels({&environment});
    LoadLevel();
    AddExtraEnemy(50);  // alive, yet the dummy level's fight is over
    Send("PlayGame");
    SetHealth(enemy, 0);
    Send("ShooterDefeated");
    EXPECT_TRUE(gm->EncounterOver());
    // Decided, though not won: the living extra enemy leads.
    ASSERT_NE(RunUntil("LevelFailed", 3.0f), nullptr);
    EXPECT_EQ(Find("LevelCompleted"), nullptr);
}

TEST_F(GameManagerTest, ALostEncounterReplaysTheLevelFromItsFirstEncounter) {
    environment = encounterEnvironment;
    encounterCount = 3;
    MakeController();
    LoadLevel();
    auto* encounters = dynamic_cast<StandInEncounters*>(gm->Encounters());
    ASSERT_NE(encounters, nullptr);
    Send("PlayGame");
    SetHealth(enemy, 0);
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelCompleted", 3.0f), nullptr);
    ASSERT_EQ(stageVar.Value(), 1);
    Send("MoveToNextEncounter");
    RunFor(0.2f);
    SetHealth(enemy, 80);
    SetHealth(player, 0);
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelFailed", 3.0f), nullptr);
    EXPECT_EQ(stageVar.Value(), 1) << "a loss advances nothing";
    LoadLevel();
    encounters = dynamic_cast<StandInEncounters*>(gm->Encounters());
    ASSERT_NE(encounters, nullptr);
    EXPECT_EQ(stageVar.Value(), 0);
    EXPECT_EQ(encounters->index, 0);
    EXPECT_EQ(levelVar.Value(), 1);
    EXPECT_EQ(stagesVar.Value().stages.size(), 4u);
}

}  // namespace
}  // namespace duel::testing
