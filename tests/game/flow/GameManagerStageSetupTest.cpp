// The level controller setting up a stage and starting a fight: texts, camera
// shake, powerups, popups, the banner, the hand-overs to the other subsystems, the
// analytics of a level end, and enemy characters and weapons.

#include "game/data/PowerupAsset.h"
#include "game/flow/SlowMotionController.h"
#include "game/reactive/ITextTarget.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/ui/UiText.h"
#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

// Keeps the last text it was given, so a test can read back what the controller wrote through the
// ITextTarget interface.
class PromptText : public Component, public ITextTarget {
  public:
    std::string shown;
    void SetText(const std::string& text) override { shown = text; }
};

// One controller hears GameLoaded once per row, with the switches changed in between, so the texts
// must be chosen afresh at each message. The order of precedence is hold, then tap, then touch
// point: with hold and tap both on, the tap text is expected. The prompt and the help text are
// compared apart because their line breaks differ.
TEST_F(GameManagerTest, GameLoadedSetsThePromptTextsByControlSchemeTheLaterSwitchWinning) {
    struct Case {
        const char* name;
        bool holdRelease, tap, touchPoint;
        const char* prompt;
        const char* help;
    };
    const std::vector<Case> cases = {
        {"none", false, false, false, "", ""},
        {"hold", true, false, false, "HOLD ANYWHERE TO AIM\nRELEASE TO SHOOT",
         "HOLD ANYWHERE TO AIM\nRELEASE TO SHOOT"},
        {"tap", false, true, false, "TAP ANYWHERE TO SHOOT", "TAP ANYWHERE\nTO SHOOT"},
        {"hold and tap", true, true, false, "TAP ANYWHERE TO SHOOT", "TAP ANYWHERE\nTO SHOOT"},
        {"all", true, true, true, "TAP TO AIM & SHOOT", "TAP TO\nAIM & SHOOT"},
    };
    MakeController();
    Scene& main = *world.scenes().GetSceneByName("Main");
    auto* prompt = world.CreateGameObject("Prompt", main)->AddComponent<PromptText>();
    auto* help = world.CreateGameObject("Help", main)->AddComponent<UiText>();
    StyledUiTextComponent promptText;
    promptText.styledTextComponent = prompt;
    gm->SetPlayPromptText(promptText);
    gm->SetHelpMenuText(help);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both texts are emptied before each row, or a text left from the row before could pass
        // for one set now.
        prompt->shown.clear();
        help->text.clear();
        ABTestManager::DifferentControls = c.holdRelease;
        ABTestManager::DifferentControlsTap = c.tap;
        ABTestManager::TouchPointAim = c.touchPoint;
        // Handed straight to the controller instead of going over the bus, so nothing else reacts
        // and no level has to be loaded.
        gm->OnMessage({"GameLoaded", {}, {}});
        EXPECT_EQ(prompt->shown, c.prompt);
        EXPECT_EQ(help->text, c.help);
    }
}

// Runs the set-up for four stages on one controller. The shake is written both ways: the boss row
// raises both gains to 1, and the bonus row after it expects them back at 0, so the order of the
// rows is part of the test.
TEST_F(GameManagerTest, GameLoadedShakesTheCameraInBossBattlesAndClearsPowerupsOutsideBonusStages) {
    MakeController();
    auto* camera = world.CreateGameObject("Cam", *world.scenes().GetSceneByName("Main"))
                       ->AddComponent<VirtualCamera>();
    gm->SetDefaultVirtualCamera(camera);
    const PowerupAsset somePowerup;  // no behaviour: only which asset a shooter holds counts
    struct Case {
        const StageType* stage;
        bool testPlayerPowerup;
        float gain;
        bool playerKeeps, enemyKeeps;
    };
    for (const Case c :
         {Case{&regular, false, 0.0f, false, false}, Case{&boss, false, 1.0f, false, false},
          Case{&bonus, false, 0.0f, true, true}, Case{&regular, true, 0.0f, true, false}}) {
        // Both regular rows share the label "regular"; the one with the test powerup is the last.
        SCOPED_TRACE(c.stage == &boss ? "boss" : c.stage == &bonus ? "bonus" : "regular");
        // The list holds a single stage, which makes it the current one without touching the stage
        // number.
        stagesVar.SetValue(LevelStages{{c.stage}});
        gm->SetTestPlayerPowerup(c.testPlayerPowerup);
        // Both shooters are given the powerup again for each row, because the set-up of the row
        // before may have taken it away. In the last row the test switch spares the player's
        // powerup but not the enemy's.
        player->SetCurrentPowerup(&somePowerup);
        enemy->SetCurrentPowerup(&somePowerup);
        gm->OnMessage({"GameLoaded", {}, {}});
        EXPECT_FLOAT_EQ(camera->noise.amplitudeGain, c.gain);
        EXPECT_FLOAT_EQ(camera->noise.frequencyGain, c.gain);
        EXPECT_EQ(player->CurrentPowerup() != nullptr, c.playerKeeps);
        EXPECT_EQ(enemy->CurrentPowerup() != nullptr, c.enemyKeeps);
        EXPECT_TRUE(powerUpOfferVar.Value());
    }
}

// The slow motion component is added after the controller was made, so the controller has to find
// it on its own object later than its creation. Two hits in a row both send a start; the second is
// not swallowed by the slow motion already running.
TEST_F(GameManagerTest, HitsGoToTheAttachedSlowMotionForTheirDuration) {
    MakeController();
    auto* slowMotion = gm->gameObject().AddComponent<SlowMotionController>();
    GameObject* bullet = world.CreateGameObject("Bullet");
    bus().Send("Headshot", bullet);
    bus().Send("ExplosiveHit", bullet);
    bus().Send("headshot");  // names are exact
    EXPECT_EQ(Count("SlowMotionStart"), 2);
    // Taken from the unscaled clock, since slowed game time would give a different length from the
    // one measured here.
    const float started = world.time().unscaledTime();
    const RecordedEvent* end = RunUntil("SlowMotionEnd", 6.0f);
    ASSERT_NE(end, nullptr);
    EXPECT_GE(end->realTime - started, 4.75f - 1e-3f) << "in real time";
    EXPECT_LT(end->realTime - started, 5.0f) << "each of its checks ends on a frame";
    // Slow motion running out by itself does not count as a request to end it; the EndSlowMotion
    // event is what sets the flag.
    EXPECT_FALSE(gm->EndSlowMotionRequested());
    Send("EndSlowMotion");
    EXPECT_TRUE(gm->EndSlowMotionRequested());

    // Detached, a hit slows nothing down, and the fight starts without a tutorial.
    slowMotion->SetEnabled(false);
    // The component is still on the object and merely disabled, which the controller must treat
    // like having none. The count stays at the two starts from before.
    bus().Send("Headshot", bullet);
    EXPECT_EQ(Count("SlowMotionStart"), 2);
    Send("PlayGame");
    EXPECT_TRUE(player->Active());
}

// Follows the offer flag through the popup's life: asking for no popup leaves it alone, showing
// the popup leaves it up, and starting the fight hides the popup and drops the flag.
TEST_F(GameManagerTest, PopupsAreLookedUpByNameAndTheEncounterPopupDrivesThePowerupOffer) {
    MakeController();
    PopupView* wheel = AddPopup("PowerupSpinWheelPopup");
    PopupView* start = AddPopup("EncounterStartPopup");
    // Raised by hand first, so that the checks below can tell a flag left alone from one that was
    // cleared.
    powerUpOfferVar.SetValue(true);
    gm->ShowEncounterStartPopup(false);  // never shown: nothing at all
    EXPECT_TRUE(powerUpOfferVar.Value());
    gm->ShowEncounterStartPopup(true);
    EXPECT_TRUE(start->isShown());
    EXPECT_TRUE(powerUpOfferVar.Value());
    Send("PlayGame");  // hides it
    EXPECT_FALSE(start->isShown());
    EXPECT_FALSE(powerUpOfferVar.Value());

    Send("BuyPowerUp");
    EXPECT_TRUE(wheel->isShown());
    EXPECT_FALSE(powerUpOfferVar.Value()) << "the spin wheel leaves the offer flag alone";
}

TEST_F(GameManagerTest, TheBannerWaitsForTheEndOfTheAdsOnboarding) {
    SharedVar<bool> onboarding("IsOnAdsOnboarding", true);
    // With false the controller has not yet had its first frame, which leaves room to bind the
    // onboarding variable before Step runs it.
    MakeController(false);
    gm->BindIsOnAdsOnboarding(SharedRef<bool>(onboarding));
    Step();
    EXPECT_FALSE(sdk->bannerShown());
    // Writing true over true is still no end of the onboarding. The later write of false brings
    // the banner up without another frame being stepped, so the controller must be listening to
    // the variable.
    onboarding.SetValue(true);
    EXPECT_FALSE(sdk->bannerShown());
    onboarding.SetValue(false);
    EXPECT_TRUE(sdk->bannerShown());
}

TEST_F(GameManagerTest, LevelEndReportsTheEncounterAndTheGameEndAsTheAnalyticsExpect) {
    environment = encounterEnvironment;
    // Two encounters, so that winning the first completes an encounter without finishing the game.
    encounterCount = 2;
    MakeController();
    LoadLevel();
    // Returns copies, so a record picked from the result stays valid while later events add to the
    // analytics.
    auto records = [&](const std::string& name) {
        std::vector<AnalyticsRecord> out;
        for (const AnalyticsRecord& r : sdk->analytics()) {
            if (r.name == name) out.push_back(r);
        }
        return out;
    };
    Send("PlayGame");
    SetHealth(enemy, 0);
    Send("ShooterDefeated");
    // The reward offer is reported as soon as the enemy is defeated, before LevelCompleted has
    // arrived.
    ASSERT_EQ(records("rv_trigger").size(), 1u);
    const AnalyticsRecord trigger = records("rv_trigger")[0];
    EXPECT_EQ(std::get<std::string>(trigger.properties.at("rv_type")), "MultiplyRewardOffer");
    EXPECT_TRUE(trigger.properties.contains("rv_loaded"));
    EXPECT_TRUE(trigger.properties.contains("game_count"));
    EXPECT_EQ(trigger.destinations, (std::vector<int>{1, 2, 0}));
    ASSERT_NE(RunUntil("LevelCompleted", 3.0f), nullptr);
    ASSERT_EQ(records("EncounterCompleted").size(), 1u);
    const AnalyticsRecord encounter = records("EncounterCompleted")[0];
    // The types are part of what is checked: the level goes out as text and the encounter as a
    // number counted from 0. std::get throws if either is stored as another type.
    EXPECT_EQ(std::get<std::string>(encounter.properties.at("level")), "1");
    EXPECT_EQ(std::get<int>(encounter.properties.at("encounter")), 0);
    EXPECT_FALSE(encounter.properties.contains("game_count"))
        << "this one bypasses the game's analytics path";
    EXPECT_TRUE(records("game_finished").empty()) << "not the last stage";

    // A loss reports the game end (lost) and offers the revive.
    Send("PlayGame");
    // The enemy gets health back and the player loses it, so the same ShooterDefeated event now
    // means a loss.
    SetHealth(enemy, 50);
    SetHealth(player, 0);
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelFailed", 3.0f), nullptr);
    ASSERT_EQ(records("game_finished").size(), 1u);
    EXPECT_FALSE(std::get<bool>(records("game_finished")[0].properties.at("complete")));
    const auto triggers = records("rv_trigger");
    // The last record is read because the win's trigger is still in the list before it.
    EXPECT_EQ(std::get<std::string>(triggers.back().properties.at("rv_type")),
              "ReviveButton - Accept");
    EXPECT_EQ(records("EncounterCompleted").size(), 1u);
}

TEST_F(GameManagerTest, WithTheAdBeforeTheWinScreenTheBookkeepingWaitsForTheInterstitial) {
    ABTestManager::FSBeforeWinScreen = true;
    TesselSettings settings;
    // The ad lasts one second, so the waits of 1.1 seconds below end just after it closes.
    settings.interstitialSeconds = 1.0f;
    sdk->Configure(settings, "", {});
    MakeController();
    LoadLevel();
    Send("PlayGame");
    SetHealth(enemy, 0);
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelCompleted", 3.0f), nullptr);
    EXPECT_EQ(levelVar.Value(), 1) << "the ad plays first";
    RunFor(1.1f);
    EXPECT_EQ(levelVar.Value(), 2) << "the one-stage level was won";

    // A controller gone while the ad plays: its completion does nothing.
    player->SetActive(true);
    // A second win starts another ad, and the controller is destroyed before that ad closes. The
    // completion still arrives, and must notice that its controller is gone. Had it run the
    // bookkeeping, the level would have moved on from 2.
    gm->OnMessage({"LevelCompleted", {}, {}});
    world.DestroyImmediate(&gm->gameObject());
    RunFor(1.1f);
    EXPECT_TRUE(player->Active());
    EXPECT_EQ(levelVar.Value(), 2);
}

TEST_F(GameManagerTest, EnemyCharactersDoNotRepeatAndWeaponsAreFreshCopies) {
    WeaponAsset revolver;
    revolver.shootSfx = "Revolver";
    faction.weapons = {&revolver};
    CharacterData a, b, bossCharacter;
    a.characterName = "A";
    b.characterName = "B";
    bossCharacter.characterName = "Boss";
    faction.regularEnemies = {&a, &b};
    faction.bosses = {&bossCharacter};
    MakeController();
    // Empty at first, so the first draw has nothing to repeat. With two characters the later draws
    // must alternate; a plain coin toss would pass all eleven of them about once in 2048 runs.
    std::string last;
    for (int i = 0; i < 12; ++i) {
        gm->SetRandomEnemyShooterSkin(enemy);
        ASSERT_NE(enemy->CharacterData(), nullptr);
        EXPECT_NE(enemy->CharacterData()->characterName, last);
        last = enemy->CharacterData()->characterName;
        EXPECT_EQ(currentEnemyVar.Value().characterName, last);
    }
    // A boss stage's set-up makes the level a boss battle.
    stagesVar.SetValue(LevelStages{{&boss}});
    // Changing the stage list alone is not relied on here; the set-up message is what turns the
    // level into a boss battle, and the draw after it takes from the bosses.
    gm->OnMessage({"GameLoaded", {}, {}});
    ASSERT_TRUE(gm->IsLevelBossBattle());
    gm->SetRandomEnemyShooterSkin(enemy);
    EXPECT_EQ(enemy->CharacterData()->characterName, "Boss");

    // With one regular character the no-repeat step comes back to it.
    faction.regularEnemies = {&a};
    stagesVar.SetValue(LevelStages{{&regular}});
    gm->OnMessage({"GameLoaded", {}, {}});
    ASSERT_FALSE(gm->IsLevelBossBattle());
    // Drawn twice on purpose: at the second draw the only candidate is also the last one used, so
    // a search for a different character would find none and must still end.
    gm->SetRandomEnemyShooterSkin(enemy);
    gm->SetRandomEnemyShooterSkin(enemy);
    EXPECT_EQ(enemy->CharacterData()->characterName, "A");

    gm->SetRandomEnemyWeapon(enemy);
    ASSERT_NE(enemy->CurrentWeapon(), nullptr);
    // A different object with the same content: the enemy holds its own copy, so changing that
    // weapon does not alter the faction's asset.
    EXPECT_NE(enemy->CurrentWeapon(), &revolver);
    EXPECT_EQ(enemy->CurrentWeapon()->shootSfx, "Revolver");
    // The weapon is taken away first; otherwise the one from the draw above would hide whether a
    // dummy was given anything.
    enemy->SetWeapon(nullptr);
    enemy->SetIsDummy(true);
    gm->SetRandomEnemyWeapon(enemy);
    EXPECT_EQ(enemy->CurrentWeapon(), nullptr) << "a dummy is not armed";
}

// Under BossesWithPowerupAbilities the drawn character's powerup goes to the enemy after
// the stage's set-up has taken every powerup away, so the boss fights holding it; a
// regular enemy drawn next carries its own (none), and without the switch nobody does.
TEST_F(GameManagerTest, UnderTheBossPowerupSwitchTheDrawnCharacterBringsItsPowerup) {
    const PowerupAsset fireShot;  // no behaviour: only which asset a shooter holds counts
    CharacterData grunt, bossCharacter;
    grunt.characterName = "Grunt";
    bossCharacter.characterName = "Boss";
    bossCharacter.powerup = &fireShot;
    faction.regularEnemies = {&grunt};
    faction.bosses = {&bossCharacter};
    environment = encounterEnvironment;
    ABTestManager::BossesWithPowerupAbilities = true;
    MakeController();
    LoadLevel();
    // The test depends on the encounter path, so it stops here if loading the level did not lead
    // onto it.
    ASSERT_TRUE(gm->OnEncounterPath());
    // Replaces the loaded stages with a boss at index 0 and a regular enemy at index 1, which the
    // stage number then selects between.
    stagesVar.SetValue(LevelStages{{&boss, &regular}});
    gm->OnMessage({"GameLoaded", {}, {}});
    ASSERT_TRUE(gm->IsLevelBossBattle());
    EXPECT_EQ(enemy->CharacterData()->characterName, "Boss");
    EXPECT_EQ(enemy->CurrentPowerup(), &fireShot);
    Send("PlayGame");
    EXPECT_EQ(enemy->CurrentPowerup(), &fireShot) << "the fight keeps it";

    // The next encounter is a regular one: no set-up clears powerups on the way there.
    stageVar.SetValue(1);
    // The stage number was moved by hand just before, since the controller reads it to decide whom
    // to draw. The boss's powerup has to go with the boss, as the new character brings none.
    Send("MoveToNextEncounter");
    ASSERT_FALSE(gm->IsLevelBossBattle());
    EXPECT_EQ(enemy->CharacterData()->characterName, "Grunt");
    EXPECT_EQ(enemy->CurrentPowerup(), nullptr);

    ABTestManager::BossesWithPowerupAbilities = false;
    // Back to the boss with the switch off: the same character is drawn, but its powerup stays
    // behind.
    stageVar.SetValue(0);
    gm->OnMessage({"GameLoaded", {}, {}});
    ASSERT_TRUE(gm->IsLevelBossBattle());
    EXPECT_EQ(enemy->CharacterData()->characterName, "Boss");
    EXPECT_EQ(enemy->CurrentPowerup(), nullptr) << "the switch is off";
}

// With three upgrades between weapon changes, power level 4 has reached the second weapon, w1, and
// level 9 the last, w2. The equipped weapon stops at the end of the list while the preview of the
// next one wraps round to w0.
TEST_F(GameManagerTest, ThePlayersWeaponFollowsThePowerLevel) {
    WeaponAsset w0, w1, w2;
    WeaponUpgradeData upgrades;
    upgrades.weapons = {&w0, &w1, &w2};
    upgrades.upgradesBetweenWeaponChange = 3;
    SharedVar<int> power("PowerLevel", 4);
    // The first frame is held back because it equips the player, and the upgrade data and power
    // level must be bound by then.
    MakeController(false);
    gm->SetWeaponUpgradeData(&upgrades);
    gm->BindCurrentPowerLevel(SharedRef<int>(power));
    Step();  // the first frame equips the player
    EXPECT_EQ(player->CurrentWeapon(), &w1);
    EXPECT_EQ(gm->CurrentWeapon(), &w1);
    EXPECT_EQ(gm->NextWeapon(), &w2);
    power.SetValue(9);
    // Called outright after the change, so the test does not say whether a new power level
    // re-equips the player by itself.
    gm->SetPlayerWeapon();
    EXPECT_EQ(player->CurrentWeapon(), &w2);
    EXPECT_EQ(gm->NextWeapon(), &w0) << "after the last weapon the list starts again";
}

}  // namespace
}  // namespace duel::testing

namespace duel::testing {
namespace {

// The player is hidden and the follow camera comes on at the event itself; the transition camera
// replaces it later. Both cameras start inactive, so that each switch shows.
TEST_F(GameManagerTest, AFleeingBossHandsTheCamerasOverAfterOneAndAHalfSeconds) {
    MakeController();
    Scene& main = *world.scenes().GetSceneByName("Main");
    auto* follow = world.CreateGameObject("FollowCam", main)->AddComponent<VirtualCamera>();
    auto* transition = world.CreateGameObject("TransitionCam", main)->AddComponent<VirtualCamera>();
    follow->gameObject().SetActive(false);
    transition->gameObject().SetActive(false);
    gm->SetEnemyFollowVirtualCamera(follow);
    gm->SetTransitionVirtualCamera(transition);
    player->SetActive(true);
    const float start = world.time().time();
    Send("ShooterFleeing");
    EXPECT_FALSE(player->Active());
    EXPECT_TRUE(follow->gameObject().activeSelf());
    while (!transition->gameObject().activeSelf() && world.time().time() - start < 3.0f) Step();
    // The hand-over can land only on a frame, hence one frame of tolerance plus a little for
    // rounding. If it never came, the loop above would give up near 3 seconds and this check would
    // fail.
    EXPECT_NEAR(world.time().time() - start, 1.5f, kFrame + 1e-4f);
    EXPECT_FALSE(follow->gameObject().activeSelf());
}

// The controller hears of other scenes' unloads too. Taking any of them for its backdrop's would
// make it load a second one.
TEST_F(GameManagerTest, OnlyTheBackdropsOwnUnloadLoadsTheNextOne) {
    MakeController();
    LoadLevel();
    const Ref<Scene> backdrop = gm->CurrentBackdropScene();
    Scene& other = world.scenes().CreateScene("Menu");
    world.scenes().UnloadSceneAsync(other);
    // The unload is asynchronous; half a second lets it finish and gives a wrongly started load
    // time to show.
    RunFor(0.5f);
    EXPECT_EQ(gm->CurrentBackdropScene(), backdrop.Get());
    EXPECT_EQ(sceneLoadedAt.size(), 1u) << "no second backdrop";
}

TEST_F(GameManagerTest, ADisabledControllerHearsNoEvents) {
    MakeController();
    EXPECT_EQ(world.time().targetFrameRate(), 60) << "asked for on creation";
    gm->SetEnabled(false);
    Send("LoadGame");
    // LoadGame is what ends the first load, so the flag still being up shows that the event was
    // not heard.
    EXPECT_TRUE(gm->IsFirstLoad());
    gm->SetEnabled(true);
    Send("LoadGame");
    EXPECT_FALSE(gm->IsFirstLoad());
}

TEST_F(GameManagerTest, DuringTheAdsOnboardingTheNextEncounterStartsAtOnce) {
    environment = encounterEnvironment;
    encounterCount = 3;
    MakeController();
    LoadLevel();
    // Bound after the level has loaded, so the controller must read the flag when the next
    // encounter begins.
    gm->BindIsOnAdsOnboarding(SharedRef<bool>(true));
    auto* encounters = dynamic_cast<StandInEncounters*>(gm->Encounters());
    ASSERT_NE(encounters, nullptr);
    // A baseline, as ads may have been shown before this point; only the difference matters.
    const int shown = sdk->interstitialsShown();
    SetHealth(player, 3);
    Send("MoveToNextEncounter");
    EXPECT_EQ(encounters->moves, 1);
    EXPECT_EQ(player->CurrentHealth(), 100)
        << "the player starts the next encounter at full health";
    // A short wait, so that an ad started slightly late would be counted as well.
    RunFor(0.1f);
    EXPECT_EQ(sdk->interstitialsShown(), shown);
}

}  // namespace
}  // namespace duel::testing
