// The level controller preparing a level: "LoadGame", the backdrop scene, "GameLoaded".

#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

// Checks what the controller does between LoadGame and the start of a fight. Handling LoadGame
// resets the state during the send itself; the backdrop scene arrives in later frames, GameLoaded
// follows 0.4 s after it, and handling that sets spawns, stages and enemy stats and sends
// NewLevelLoaded. The later tests vary what feeds into this path: a backdrop already loaded, the
// last result, the ad switches, stored indexes and the level number. Most go through the bus and
// the fixture's LoadLevel, while the ad test hands messages straight to controllers of its own.
TEST_F(GameManagerTest, LoadGamePreparesTheLevelAndGameLoadedFollowsTheSceneByPointFourSeconds) {
    MakeController();
    // Both shooters are switched on first, so finding them off after LoadGame is the controller's
    // doing.
    player->SetActive(true);
    enemy->SetActive(true);
    // -1 marks stats nobody has set; the checks for 0 or more at the end show that GameLoaded
    // replaced them.
    enemy->SetStats(-1, -1);
    gm->SetCanBeRevived(false);
    rewardVar.Update([](RewardData& r) { r.amount.SetValue(42.0f); });

    Send("LoadGame");
    // Handled at once: revive allowed, shooters off, reward reset, scene asked for.
    EXPECT_TRUE(gm->CanBeRevived());
    EXPECT_FALSE(player->Active());
    EXPECT_FALSE(enemy->Active());
    EXPECT_FLOAT_EQ(rewardVar.Value().amount.Value(), 0.0f);
    EXPECT_EQ(gm->CurrentBackdropScene(), nullptr);
    EXPECT_FALSE(gm->IsFirstLoad());

    const RecordedEvent* loaded = RunUntil("GameLoaded", 2.0f);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(sceneLoadedAt.size(), 1u);
    // Delays end on a frame, so the event may come up to one frame late; the next check allows it
    // to be early by no more than float rounding.
    EXPECT_NEAR(loaded->gameTime - sceneLoadedAt[0].gameTime, 0.4f, kFrame + 1e-4f);
    EXPECT_GE(loaded->gameTime - sceneLoadedAt[0].gameTime, 0.4f - 1e-4f);
    EXPECT_TRUE(BackdropName() == "Backdrop0" || BackdropName() == "Backdrop1");
    // The spawn points of the loaded scene, the stage list of a scene without encounters.
    ASSERT_NE(gm->PlayerSpawn(), nullptr);
    EXPECT_EQ(gm->PlayerSpawn()->gameObject().name(), "PlayerSpawn");
    EXPECT_EQ(player->CachedSpawnPoint(), gm->PlayerSpawn());
    EXPECT_EQ(enemy->CachedSpawnPoint(), gm->EnemySpawn());
    // A scene without encounters is one regular stage, bonus stages or not.
    ASSERT_EQ(stagesVar.Value().stages.size(), 1u);
    EXPECT_EQ(stagesVar.Value().stages[0], &regular);
    // Handling it: "NewLevelLoaded" at stage 0, the enemy got stats.
    EXPECT_EQ(Count("NewLevelLoaded"), 1);
    EXPECT_GE(enemy->BaseMaxHealth(), 0.0f);
    EXPECT_GE(enemy->BasePowerValue(), 0.0f);
}

TEST_F(GameManagerTest, ASecondLoadUnloadsTheBackdropBeforeLoadingTheNext) {
    MakeController();
    LoadLevel();
    // A Ref reads as null once its object is destroyed, so it can show that the first scene has
    // gone; a plain pointer would dangle.
    const Ref<Scene> first = gm->CurrentBackdropScene();
    // Kept as a string, because the scene that owns the name is gone after the second load.
    const std::string firstName = BackdropName();
    LoadLevel();
    EXPECT_NE(gm->CurrentBackdropScene(), nullptr);
    EXPECT_EQ(first.Get(), nullptr) << "the first backdrop is gone";
    // Won last (the default): a new backdrop, not the one just played.
    EXPECT_NE(BackdropName(), firstName);
    // Counts the loaded scenes besides Main. If the old backdrop were still there beside the new
    // one, this would give 2.
    int backdrops = 0;
    for (int i = 0; i < world.scenes().sceneCount(); ++i) {
        Scene* s = world.scenes().GetSceneAt(i);
        backdrops += s->isLoaded() && s->name() != "Main";
    }
    EXPECT_EQ(backdrops, 1);
}

// One row of the ad rules: the switch, onboarding flag, last result and stage kind before the
// second load, and whether that load shows an ad.
struct InterstitialCase {
    const char* name;
    bool onboarding;
    bool bossOnlyAds;
    bool wonLast;
    bool bossStage;
    bool expectAd;
};

// Each row gets a new controller, since the first LoadGame of a controller behaves differently.
// That first one must show nothing; the conditions are then set and a second LoadGame is measured
// by the change in the shown count.
TEST_F(GameManagerTest, TheFirstLoadShowsNoInterstitialAndLaterOnesFollowTheAdRules) {
    const std::vector<InterstitialCase> cases = {
        {"plain", false, false, true, false, true},
        {"onboarding", true, false, true, false, false},
        {"boss only, regular won", false, true, true, false, false},
        {"boss only, after a loss", false, true, false, false, true},
        {"boss only, boss stage", false, true, true, true, true},
    };
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the switches of the row before, so that BossOnlyAds does not carry over.
        ABTestManager::ResetSwitches();
        ABTestManager::BossOnlyAds = c.bossOnlyAds;
        GameObject* go = world.CreateGameObject("GM", *world.scenes().GetSceneByName("Main"));
        auto* controller = go->AddComponent<GameManager>();
        controller->SetRegularEnemyStageType(&regular);
        controller->SetBossEnemyStageType(&boss);
        controller->SetBonusStageType(&bonus);
        // Regular at index 0 and boss at 1, so choosing the current stage below chooses the kind
        // of stage.
        controller->BindLevelStages(SharedRef<LevelStages>(LevelStages{{&regular, &boss}}));
        Step();
        const int before = sdk->interstitialsShown();
        controller->OnMessage({"LoadGame", {}, {}});
        EXPECT_EQ(sdk->interstitialsShown(), before) << "the very first load never shows one";
        controller->BindIsOnAdsOnboarding(SharedRef<bool>(c.onboarding));
        // A controller starts out as having won, so only the rows after a loss need a message; the
        // ASSERT confirms the state either way.
        if (!c.wonLast) controller->OnMessage({"LevelFailed", {}, {}});
        ASSERT_EQ(controller->WonLast(), c.wonLast);
        controller->SetCurrentStage(c.bossStage ? 1 : 0);
        RunFor(0.1f);  // the previous ad (if any) has ended
        const int second = sdk->interstitialsShown();
        controller->OnMessage({"LoadGame", {}, {}});
        // Three frames, so an ad that does not start within the message itself is counted too.
        RunFor(0.05f);
        EXPECT_EQ(sdk->interstitialsShown() - second, c.expectAd ? 1 : 0);
        // Removed at once, so that no controller of an earlier row is left in the world for the
        // next.
        world.DestroyImmediate(go);
    }
}

// The controller has two environments and two factions, so 0 and 1 are valid. 5, 2 and the
// negative values read as 0, and each index is judged by itself: 5/1 gives environment 0 but keeps
// faction 1.
TEST_F(GameManagerTest, StoredIndexesBeyondTheListsAreReadAsZeroAndWrittenBackAtLevelEnd) {
    struct Case {
        int storedEnvironment, storedFaction, environment, faction;
    };
    for (const Case c : {Case{5, 1, 0, 1}, Case{1, 2, 1, 0}, Case{-3, -1, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.storedEnvironment << "/" << c.storedFaction);
        // The keys are spelled out rather than taken from the constants, so a changed key, which
        // would lose stored progress, fails here.
        prefs.SetInt("environmentIndex", c.storedEnvironment);
        prefs.SetInt("factionIndex", c.storedFaction);
        gm = nullptr;
        MakeController();
        EXPECT_EQ(gm->EnvironmentIndex(), c.environment);
        EXPECT_EQ(gm->FactionIndex(), c.faction);
        // MakeController creates a new set of objects each time, so the old set is removed before
        // the next round.
        world.DestroyImmediate(&gm->gameObject());
        world.DestroyImmediate(&player->gameObject());
        world.DestroyImmediate(&enemy->gameObject());
    }
    // The bonus backdrop index is read (and written) only under its switch.
    ABTestManager::NextEnvAfterVisitingAllBackdrops = true;
    prefs.SetInt("bonusStageBackdropIndex", 7);
    prefs.SetInt("environmentIndex", 1);
    prefs.SetInt("factionIndex", 1);
    MakeController(false);
    // With one backdrop in the list, the stored 7 is out of range. The list must be set before the
    // first frame reads the index, which is why the controller was made without its first step.
    gm->SetBonusStageBackdrops({SharedRef<SceneRecord>(SceneRecord{"Bonus", 3, true})});
    Step();
    EXPECT_EQ(gm->BonusStageBackdropIndex(), 0);
    ASSERT_EQ(gm->EnvironmentIndex(), 1);
    ASSERT_EQ(gm->FactionIndex(), 1);
    // Overwrites the stored values with 0, so that the 1s found after LevelFailed must have been
    // written by the controller.
    prefs.SetInt("environmentIndex", 0);
    prefs.SetInt("factionIndex", 0);
    gm->OnMessage({"LevelFailed", {}, {}});
    EXPECT_EQ(prefs.GetInt("environmentIndex"), 1);
    EXPECT_EQ(prefs.GetInt("factionIndex"), 1);
    // The corrected 0 replaces the stored 7. The default of -1 would show up if the key were
    // missing.
    EXPECT_EQ(prefs.GetInt("bonusStageBackdropIndex", -1), 0);
}

// Two dummy environments put the limit at 3, so level 5 qualifies. The first load just raises the
// flag that the second one acts on.
TEST_F(GameManagerTest, PowerupSelectIsOfferedFromTheSecondStageZeroLoadOnly) {
    levelVar.SetValue(5);
    gm = nullptr;
    MakeController();
    gm->SetDummyLevels({&environment, &environment});  // level must exceed 2 + 1
    LoadLevel();
    EXPECT_TRUE(gm->OffersPowerupSelect());
    EXPECT_EQ(Count("PickPowerUp"), 0) << "the first stage-0 load only sets the flag";
    LoadLevel();
    EXPECT_EQ(Count("PickPowerUp"), 1);

    // Not above the dummy environments plus one, or with the switch off: none.
    levelVar.SetValue(3);
    LoadLevel();
    EXPECT_EQ(Count("PickPowerUp"), 1);
    levelVar.SetValue(6);
    // Level 6 is above the limit of 3, so here the switch alone holds the offer back.
    ABTestManager::SelectPowerup = false;
    LoadLevel();
    EXPECT_EQ(Count("PickPowerUp"), 1);
}

TEST_F(GameManagerTest, HelpIsShownHalfASecondAfterGameLoadedUpToLevelOne) {
    for (int level : {0, 1, 2, 7}) {
        SCOPED_TRACE(level);
        // Cleared so that the searches below find the events of this level and not of the one
        // before.
        events.clear();
        levelVar.SetValue(level);
        if (!gm) MakeController();
        LoadLevel();
        const RecordedEvent* loaded = Find("GameLoaded");
        // Waits up to a second, twice the expected delay; for levels 2 and 7 the whole second
        // passes and null comes back.
        const RecordedEvent* help = RunUntil("ShowHelp", 1.0f);
        if (level <= 1) {
            ASSERT_NE(help, nullptr);
            EXPECT_NEAR(help->gameTime - loaded->gameTime, 0.5f, kFrame + 1e-4f);
        } else {
            EXPECT_EQ(help, nullptr);
        }
    }
}

// Plays a fight to its loss and loads again. The loss clears WonLast, and that makes the next load
// keep the backdrop instead of picking a new one.
TEST_F(GameManagerTest, ALostFightReplaysTheSameBackdropAndLevel) {
    MakeController();
    LoadLevel();
    const std::string played = BackdropName();
    Send("PlayGame");
    SetHealth(player, 0);
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelFailed", 3.0f), nullptr);
    EXPECT_FALSE(gm->WonLast());
    EXPECT_EQ(levelVar.Value(), 1);
    EXPECT_EQ(stageVar.Value(), 0);
    // A copy, taken after the loss, to compare with the controller's list once the replay has
    // loaded.
    const std::vector<int> visited = gm->VisitedBackdropIndexes();
    LoadLevel();
    EXPECT_EQ(BackdropName(), played);
    EXPECT_EQ(gm->VisitedBackdropIndexes(), visited) << "a replay adds nothing to the visited list";
}

}  // namespace
}  // namespace duel::testing
