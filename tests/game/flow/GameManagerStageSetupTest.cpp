// The level controller setting up a stage and starting a fight: texts, camera
// shake, powerups, popups, the banner, the hand-overs to the other subsystems, the
// analytics of a level end, and enemy characters and weapons.

#include "game/reactive/ITextTarget.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/ui/UiText.h"
#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

class PromptText : public Component, public ITextTarget {
  public:
    std::string shown;
    void SetText(const std::string& text) override { shown = text; }
};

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
    gm->playPromptText.styledTextComponent = prompt;
    gm->helpMenuText = help;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt->shown.clear();
        help->text.clear();
        ABTestManager::DifferentControls = c.holdRelease;
        ABTestManager::DifferentControlsTap = c.tap;
        ABTestManager::TouchPointAim = c.touchPoint;
        gm->OnMessage({"GameLoaded", {}, {}});
        EXPECT_EQ(prompt->shown, c.prompt);
        EXPECT_EQ(help->text, c.help);
    }
}

TEST_F(GameManagerTest, GameLoadedShakesTheCameraInBossBattlesAndClearsPowerupsOutsideBonusStages) {
    MakeController();
    auto* camera = world.CreateGameObject("Cam", *world.scenes().GetSceneByName("Main"))
                       ->AddComponent<VirtualCamera>();
    gm->defaultVirtualCamera = camera;
    struct Case {
        const StageType* stage;
        bool testPlayerPowerup;
        float gain;
        bool playerKeeps, enemyKeeps;
    };
    for (const Case c :
         {Case{&regular, false, 0.0f, false, false}, Case{&boss, false, 1.0f, false, false},
          Case{&bonus, false, 0.0f, true, true}, Case{&regular, true, 0.0f, true, false}}) {
        SCOPED_TRACE(c.stage == &boss ? "boss" : c.stage == &bonus ? "bonus" : "regular");
        stagesVar.SetValue(LevelStages{{c.stage}});
        gm->testPlayerPowerup = c.testPlayerPowerup;
        player->powerup = enemy->powerup = reinterpret_cast<const PowerupAsset*>(&c);
        gm->OnMessage({"GameLoaded", {}, {}});
        EXPECT_FLOAT_EQ(camera->noise.amplitudeGain, c.gain);
        EXPECT_FLOAT_EQ(camera->noise.frequencyGain, c.gain);
        EXPECT_EQ(player->powerup != nullptr, c.playerKeeps);
        EXPECT_EQ(enemy->powerup != nullptr, c.enemyKeeps);
        EXPECT_TRUE(gm->showPowerUpOffer.Value());
    }
}

TEST_F(GameManagerTest, HitsAndShopEventsGoToTheOtherSubsystemsHooks) {
    MakeController();
    std::vector<std::pair<GameObject*, float>> slowMotions;
    int shopLeft = 0;
    gm->hooks.slowMotion = [&](GameObject* target, float duration) {
        slowMotions.emplace_back(target, duration);
    };
    gm->hooks.leaveInGameShop = [&] { ++shopLeft; };
    GameObject* bullet = world.CreateGameObject("Bullet");
    bus().Send("Headshot", bullet);
    bus().Send("ExplosiveHit", bullet);
    bus().Send("headshot");  // names are exact
    ASSERT_EQ(slowMotions.size(), 2u);
    EXPECT_EQ(slowMotions[0].first, bullet);
    EXPECT_FLOAT_EQ(slowMotions[0].second, 4.75f);
    EXPECT_FALSE(gm->endSlowMotion);
    Send("EndSlowMotion");
    EXPECT_TRUE(gm->endSlowMotion);
    Send("LeaveInGameShop");
    EXPECT_EQ(shopLeft, 1);

    // Without hooks nothing happens, and the fight starts without a tutorial.
    gm->hooks = {};
    bus().Send("Headshot", bullet);
    Send("PlayGame");
    EXPECT_TRUE(player->active);
}

TEST_F(GameManagerTest, PopupsAreLookedUpByNameAndTheEncounterPopupDrivesThePowerupOffer) {
    MakeController();
    PopupView* wheel = AddPopup("PowerupSpinWheelPopup");
    PopupView* start = AddPopup("EncounterStartPopup");
    gm->showPowerUpOffer.SetValue(true);
    gm->ShowEncounterStartPopup(false);  // never shown: nothing at all
    EXPECT_TRUE(gm->showPowerUpOffer.Value());
    gm->ShowEncounterStartPopup(true);
    EXPECT_TRUE(start->isShown());
    EXPECT_TRUE(gm->showPowerUpOffer.Value());
    Send("PlayGame");  // hides it
    EXPECT_FALSE(start->isShown());
    EXPECT_FALSE(gm->showPowerUpOffer.Value());

    Send("BuyPowerUp");
    EXPECT_TRUE(wheel->isShown());
    EXPECT_FALSE(gm->showPowerUpOffer.Value()) << "the spin wheel leaves the offer flag alone";
}

TEST_F(GameManagerTest, TheBannerWaitsForTheEndOfTheAdsOnboarding) {
    SharedVar<bool> onboarding("IsOnAdsOnboarding", true);
    MakeController(false);
    gm->isOnAdsOnboarding = SharedRef<bool>(onboarding);
    Step();
    EXPECT_FALSE(sdk->bannerShown());
    onboarding.SetValue(true);
    EXPECT_FALSE(sdk->bannerShown());
    onboarding.SetValue(false);
    EXPECT_TRUE(sdk->bannerShown());
}

TEST_F(GameManagerTest, LevelEndReportsTheEncounterAndTheGameEndAsTheAnalyticsExpect) {
    environment = encounterEnvironment;
    encounterCount = 2;
    MakeController();
    LoadLevel();
    auto records = [&](const std::string& name) {
        std::vector<AnalyticsRecord> out;
        for (const AnalyticsRecord& r : sdk->analytics()) {
            if (r.name == name) out.push_back(r);
        }
        return out;
    };
    Send("PlayGame");
    enemy->health = 0;
    Send("ShooterDefeated");
    ASSERT_EQ(records("rv_trigger").size(), 1u);
    const AnalyticsRecord trigger = records("rv_trigger")[0];
    EXPECT_EQ(std::get<std::string>(trigger.properties.at("rv_type")), "MultiplyRewardOffer");
    EXPECT_TRUE(trigger.properties.contains("rv_loaded"));
    EXPECT_TRUE(trigger.properties.contains("game_count"));
    EXPECT_EQ(trigger.destinations, (std::vector<int>{1, 2, 0}));
    ASSERT_NE(RunUntil("LevelCompleted", 3.0f), nullptr);
    ASSERT_EQ(records("EncounterCompleted").size(), 1u);
    const AnalyticsRecord encounter = records("EncounterCompleted")[0];
    EXPECT_EQ(std::get<std::string>(encounter.properties.at("level")), "1");
    EXPECT_EQ(std::get<int>(encounter.properties.at("encounter")), 0);
    EXPECT_FALSE(encounter.properties.contains("game_count"))
        << "this one bypasses the game's analytics path";
    EXPECT_TRUE(records("game_finished").empty()) << "not the last stage";

    // A loss reports the game end (lost) and offers the revive.
    Send("PlayGame");
    enemy->health = 50;
    player->health = 0;
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelFailed", 3.0f), nullptr);
    ASSERT_EQ(records("game_finished").size(), 1u);
    EXPECT_FALSE(std::get<bool>(records("game_finished")[0].properties.at("complete")));
    const auto triggers = records("rv_trigger");
    EXPECT_EQ(std::get<std::string>(triggers.back().properties.at("rv_type")),
              "ReviveButton - Accept");
    EXPECT_EQ(records("EncounterCompleted").size(), 1u);
}

TEST_F(GameManagerTest, WithTheAdBeforeTheWinScreenTheBookkeepingWaitsForTheInterstitial) {
    ABTestManager::FSBeforeWinScreen = true;
    TesselSettings settings;
    settings.interstitialSeconds = 1.0f;
    sdk->Configure(settings, "", {});
    MakeController();
    LoadLevel();
    Send("PlayGame");
    enemy->health = 0;
    Send("ShooterDefeated");
    ASSERT_NE(RunUntil("LevelCompleted", 3.0f), nullptr);
    EXPECT_TRUE(player->active) << "the ad plays first";
    EXPECT_EQ(levelVar.Value(), 1);
    RunFor(1.1f);
    EXPECT_FALSE(player->active);
    EXPECT_EQ(levelVar.Value(), 2) << "the one-stage level was won";

    // A controller gone while the ad plays: its completion does nothing.
    player->active = true;
    gm->OnMessage({"LevelCompleted", {}, {}});
    world.DestroyImmediate(&gm->gameObject());
    RunFor(1.1f);
    EXPECT_TRUE(player->active);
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
    std::string last;
    for (int i = 0; i < 12; ++i) {
        gm->SetRandomEnemyShooterSkin(enemy);
        ASSERT_NE(enemy->skin, nullptr);
        EXPECT_NE(enemy->skin->characterName, last);
        last = enemy->skin->characterName;
        EXPECT_EQ(currentEnemyVar.Value().characterName, last);
    }
    gm->isLevelBossBattle = true;
    gm->SetRandomEnemyShooterSkin(enemy);
    EXPECT_EQ(enemy->skin->characterName, "Boss");

    // With one regular character the no-repeat step comes back to it.
    faction.regularEnemies = {&a};
    gm->isLevelBossBattle = false;
    gm->SetRandomEnemyShooterSkin(enemy);
    gm->SetRandomEnemyShooterSkin(enemy);
    EXPECT_EQ(enemy->skin->characterName, "A");

    gm->SetRandomEnemyWeapon(enemy);
    ASSERT_NE(enemy->weapon, nullptr);
    EXPECT_NE(enemy->weapon, &revolver);
    EXPECT_EQ(enemy->weapon->shootSfx, "Revolver");
    enemy->weapon = nullptr;
    enemy->dummy = true;
    gm->SetRandomEnemyWeapon(enemy);
    EXPECT_EQ(enemy->weapon, nullptr) << "a dummy is not armed";
}

TEST_F(GameManagerTest, ThePlayersWeaponFollowsThePowerLevel) {
    WeaponAsset w0, w1, w2;
    WeaponUpgradeData upgrades;
    upgrades.weapons = {&w0, &w1, &w2};
    upgrades.upgradesBetweenWeaponChange = 3;
    SharedVar<int> power("PowerLevel", 4);
    MakeController(false);
    gm->weaponUpgradeData = &upgrades;
    gm->currentPowerLevel = SharedRef<int>(power);
    Step();  // the first frame equips the player
    EXPECT_EQ(player->weapon, &w1);
    EXPECT_EQ(gm->currentWeapon.Value(), &w1);
    EXPECT_EQ(gm->nextWeapon.Value(), &w2);
    power.SetValue(9);
    gm->SetPlayerWeapon();
    EXPECT_EQ(player->weapon, &w2);
    EXPECT_EQ(gm->nextWeapon.Value(), &w0) << "after the last weapon the list starts again";
}

}  // namespace
}  // namespace duel::testing

namespace duel::testing {
namespace {

TEST_F(GameManagerTest, AFleeingBossHandsTheCamerasOverAfterOneAndAHalfSeconds) {
    MakeController();
    Scene& main = *world.scenes().GetSceneByName("Main");
    auto* follow = world.CreateGameObject("FollowCam", main)->AddComponent<VirtualCamera>();
    auto* transition = world.CreateGameObject("TransitionCam", main)->AddComponent<VirtualCamera>();
    follow->gameObject().SetActive(false);
    transition->gameObject().SetActive(false);
    gm->enemyFollowVirtualCamera = follow;
    gm->transitionVirtualCamera = transition;
    player->active = true;
    const float start = world.time().time();
    Send("ShooterFleeing");
    EXPECT_FALSE(player->active);
    EXPECT_TRUE(follow->gameObject().activeSelf());
    while (!transition->gameObject().activeSelf() && world.time().time() - start < 3.0f) Step();
    EXPECT_NEAR(world.time().time() - start, 1.5f, kFrame + 1e-4f);
    EXPECT_FALSE(follow->gameObject().activeSelf());
}

TEST_F(GameManagerTest, OnlyTheBackdropsOwnUnloadLoadsTheNextOne) {
    MakeController();
    LoadLevel();
    const Ref<Scene> backdrop = gm->currentBackdropScene;
    Scene& other = world.scenes().CreateScene("Menu");
    world.scenes().UnloadSceneAsync(other);
    RunFor(0.5f);
    EXPECT_EQ(gm->currentBackdropScene.Get(), backdrop.Get());
    EXPECT_EQ(sceneLoadedAt.size(), 1u) << "no second backdrop";
}

TEST_F(GameManagerTest, ADisabledControllerHearsNoEvents) {
    MakeController();
    EXPECT_EQ(world.time().targetFrameRate(), 60) << "asked for on creation";
    gm->SetEnabled(false);
    Send("LoadGame");
    EXPECT_TRUE(gm->isFirstLoad);
    gm->SetEnabled(true);
    Send("LoadGame");
    EXPECT_FALSE(gm->isFirstLoad);
}

TEST_F(GameManagerTest, DuringTheAdsOnboardingTheNextEncounterStartsAtOnce) {
    environment = encounterEnvironment;
    encounterCount = 3;
    MakeController();
    LoadLevel();
    gm->isOnAdsOnboarding.SetValue(true);
    auto* encounters = dynamic_cast<StandInEncounters*>(gm->encounterController.Get());
    ASSERT_NE(encounters, nullptr);
    const int shown = sdk->interstitialsShown();
    player->health = 3;
    Send("MoveToNextEncounter");
    EXPECT_EQ(encounters->moves, 1);
    EXPECT_EQ(player->CurrentHealth(), 100)
        << "the player starts the next encounter at full health";
    RunFor(0.1f);
    EXPECT_EQ(sdk->interstitialsShown(), shown);
}

}  // namespace
}  // namespace duel::testing
