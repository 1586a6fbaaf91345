// The game's main scene from the real assets: it builds, the level controller is
// wired to the scene's cameras, shared values and flow data, the launcher sends
// "LoadGame", and the screens follow the game's events to the controls a player
// presses (win screens, the revive offer, the level-end screen).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/combat/ShooterController.h"
#include "game/data/ABTestManager.h"
#include "game/data/LevelRules.h"
#include "game/data/LevelStages.h"
#include "game/data/WeaponAsset.h"
#include "game/flow/GameManager.h"
#include "game/session/GameSession.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/events/EventBus.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "tests/support/ShippedAssets.h"

namespace duel {
namespace {

// Opens a session on the shipped assets, loads the main scene and runs half a second, so a test
// body starts just after launch with the launch's events already in events_. Tests then drive the
// scene by sending events or pressing controls, and stepping time with Run.
class MainScene : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadReport report;
        SessionOptions options;
        options.assetsDir = test::ShippedAssets();
        session_ = GameSession::Open(options, report);
        ASSERT_TRUE(session_) << report.Summary(options.assetsDir.string());
        // Subscribed before the scene is loaded, so that what is sent during launch is recorded
        // too; the check for "LoadGame" at launch depends on this order.
        listener_ = world().Get<EventBus>().Subscribe(
            [this](const EventMessage& m) { events_.push_back(m.name); });
        ASSERT_FALSE(session_->assets().buildList().empty());
        ASSERT_EQ(session_->assets().buildList().front(), "main");
        // The load is asynchronous, so the world has to be stepped before the level controller can
        // be looked up in it.
        world().scenes().LoadSceneAsync(0, LoadSceneMode::Single);
        Run(0.5f);
        gm_ = world().FindObjectOfType<GameManager>();
        ASSERT_NE(gm_, nullptr);
    }
    // The listener writes into this fixture and hangs on the session's bus, so it lets go before
    // the session is destroyed. The switches are static and outlive the session; without the
    // reset, a control scheme chosen in one test would carry over into the next.
    void TearDown() override {
        listener_.Disconnect();
        session_.reset();
        ABTestManager::ResetSwitches();
    }

    World& world() { return session_->world(); }
    UiService& ui() { return world().Get<UiService>(); }
    // Steps game time in fixed sixtieths: Run(0.5f) makes about 30 steps, give or take one for the
    // rounding in the float sum.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) world().Step(1.0f / 60.0f);
    }
    // events_ is emptied first, so afterwards Sent answers for this event and the half second that
    // followed it, not for anything earlier.
    void Send(const std::string& name) {
        events_.clear();
        world().Get<EventBus>().Send(name);
        Run(0.5f);  // the screens' fades run in real time
    }
    // A popup that does not exist is a failure in itself, so a misspelt name cannot slip through
    // an EXPECT_FALSE(Shown(...)) as merely hidden.
    bool Shown(const char* popup) {
        PopupView* view = ui().FindPopup(popup);
        EXPECT_NE(view, nullptr) << "no popup named " << popup;
        return view && view->isShown();
    }
    // Looks back to the last time events_ was cleared, or to launch if the test has not cleared
    // it.
    bool Sent(const std::string& name) const {
        for (const auto& e : events_) {
            if (e == name) return true;
        }
        return false;
    }
    template <class T>
    SharedVar<T>& Var(const char* name) {
        // This is the session's own variable, not a copy: a SetValue on it reaches the controller,
        // the shooters and the screens that share it.
        SharedVar<T>* var = session_->assets().vars().Find<T>(name);
        EXPECT_NE(var, nullptr) << name;
        return *var;
    }

    std::unique_ptr<GameSession> session_;
    // Not owned: the object lives in the session's world and is gone once session_ is reset.
    GameManager* gm_ = nullptr;
    std::vector<std::string> events_;
    Connection listener_;
};

TEST_F(MainScene, BuildsWithTheLevelControllerWiredAndSendsLoadGameAtLaunch) {
    Scene* scene = world().scenes().GetSceneByBuildIndex(0);
    ASSERT_NE(scene, nullptr);
    ASSERT_GT(scene->rootCount(), 0);
    EXPECT_NE(scene->GetRoot(0)->GetComponent<ABTestManager>(), nullptr)
        << "the switches come first";
    // Holds because nothing has cleared events_ since SetUp subscribed.
    EXPECT_TRUE(Sent("LoadGame"));

    EXPECT_EQ(&gm_->gameObject(), world().FindWithTag("GameManager"));
    GameObject* mainCamera = world().FindWithTag("MainCamera");
    ASSERT_NE(mainCamera, nullptr);
    EXPECT_NE(mainCamera->GetComponent<Camera>(), nullptr);
    EXPECT_NE(mainCamera->GetComponent<CameraBrain>(), nullptr);
    EXPECT_EQ(gm_->DefaultCameraTarget(), world().FindWithTag("DefaultCameraTarget"));
    EXPECT_EQ(gm_->CameraTarget(), world().FindWithTag("CameraTarget"));
    // Two nulls would pass the comparisons above, so the targets are also checked to exist.
    ASSERT_NE(gm_->DefaultCameraTarget(), nullptr);
    ASSERT_NE(gm_->CameraTarget(), nullptr);

    // Five different cameras; only the fight's default camera starts live.
    const std::vector<VirtualCamera*> cameras{
        gm_->DefaultVirtualCamera(), gm_->BulletVirtualCamera(), gm_->TransitionVirtualCamera(),
        gm_->EnemyVirtialCamera(), gm_->EnemyFollowVirtualCamera()};
    // Comparing each camera with those before it covers every pair once, ten for the five cameras.
    // Index 0 is the default camera, the one expected to be live.
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        ASSERT_NE(cameras[i], nullptr) << "camera " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(cameras[i], cameras[j]);
        EXPECT_EQ(cameras[i]->isLive(), i == 0) << cameras[i]->gameObject().name();
    }
    EXPECT_NE(gm_->DefaultVirtualCameraTargetGroup(), nullptr);

    // Flow data: three distinct stage kinds, the rules and the weapon progression.
    ASSERT_NE(gm_->LevelRules(), nullptr);
    ASSERT_NE(gm_->WeaponUpgradeData(), nullptr);
    EXPECT_GT(gm_->WeaponUpgradeData()->upgradesBetweenWeaponChange, 0);
    // The first frame armed the player for its power level: the shared weapons are set.
    EXPECT_NE(Var<const WeaponAsset*>("CurrentWeapon").Value(), nullptr);
    EXPECT_NE(Var<const WeaponAsset*>("NextWeapon").Value(), nullptr);
    // Three kinds make three pairs to compare. A single missing kind would still differ from the
    // other two, hence the separate null checks.
    ASSERT_NE(gm_->RegularEnemyStageType(), nullptr);
    EXPECT_NE(gm_->RegularEnemyStageType(), gm_->BossEnemyStageType());
    EXPECT_NE(gm_->RegularEnemyStageType(), gm_->BonusStageType());
    EXPECT_NE(gm_->BossEnemyStageType(), gm_->BonusStageType());
    ASSERT_NE(gm_->BossEnemyStageType(), nullptr);
    ASSERT_NE(gm_->BonusStageType(), nullptr);
    ASSERT_NE(gm_->HelpMenuText(), nullptr);

    // The controller reads and writes the shared values the screens show.
    Var<int>("CurrentLevel").SetValue(7);
    EXPECT_EQ(gm_->CurrentLevel(), 7);
    // The other direction: set through the controller, read from the shared value.
    gm_->SetCurrentStage(2);
    EXPECT_EQ(Var<int>("CurrentStage").Value(), 2);
    gm_->SetCanBeRevived(false);
    EXPECT_FALSE(Var<bool>("CanBeRevived").Value());
    Var<int>("CurrentPowerLevel").SetValue(4);
    EXPECT_EQ(gm_->CurrentPowerLevel(), 4);
}

TEST_F(MainScene, LaunchLoadsTheFirstLevelsBackdropBesideTheMainScene) {
    ASSERT_FALSE(gm_->DefaultLevels().empty());
    ASSERT_FALSE(gm_->DummyLevels().empty());
    // With SetUp's half second this makes two seconds since launch, which must cover the
    // backdrop's load, the 0.4 s pause before "GameLoaded" and the help that follows.
    Run(1.5f);
    Scene* backdrop = gm_->CurrentBackdropScene();
    ASSERT_NE(backdrop, nullptr) << "no backdrop loaded after LoadGame";
    EXPECT_NE(backdrop, world().scenes().GetSceneByBuildIndex(0));
    ASSERT_TRUE(Sent("GameLoaded"));
    // Level 1 sets up its only stage, with the help prompt over the play prompt.
    EXPECT_EQ(gm_->CurrentLevelStages().stages.size(), 1u);
    EXPECT_TRUE(gm_->IsRegularEnemyStage());
    EXPECT_TRUE(Sent("ShowHelp"));
    EXPECT_TRUE(Shown("PlayPrompt"));
    EXPECT_TRUE(Shown("HelpPrompt"));
}

TEST_F(MainScene, ShootersFaceEachOtherAndTheirHealthReachesTheBars) {
    GameObject* player = world().FindWithTag("Player");
    GameObject* enemy = world().FindWithTag("Opponent");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    auto* playerShooter = player->GetComponent<ShooterController>();
    auto* enemyShooter = enemy->GetComponent<ShooterController>();
    ASSERT_NE(playerShooter, nullptr);
    ASSERT_NE(enemyShooter, nullptr);
    EXPECT_TRUE(playerShooter->IsPlayer());
    EXPECT_FALSE(enemyShooter->IsPlayer());
    // The link has to hold both ways, each shooter pointing at the other.
    EXPECT_EQ(playerShooter->OpposingShooter(), enemyShooter);
    EXPECT_EQ(enemyShooter->OpposingShooter(), playerShooter);

    // There is no Run between these writes and the checks below: shooters and bars must follow the
    // shared values at once, without waiting for a frame.
    Var<float>("PlayerCurrentHealth").SetValue(40.0f);
    Var<float>("EnemyMaxHealth").SetValue(250.0f);
    EXPECT_FLOAT_EQ(playerShooter->Health(), 40.0f);
    EXPECT_FLOAT_EQ(enemyShooter->BaseMaxHealth(), 250.0f);
    auto* playerBar = world().Find("PlayerHealthBar")->GetComponent<UiProgressBar>();
    auto* enemyBar = world().Find("EnemyHealthBar")->GetComponent<UiProgressBar>();
    EXPECT_FLOAT_EQ(playerBar->value, 40.0f);
    EXPECT_FLOAT_EQ(enemyBar->maxValue, 250.0f);
}

TEST_F(MainScene, HudShowsTheLevelNumberAndTheCoinBalance) {
    Var<int>("CurrentLevel").SetValue(12);
    Var<float>("CoinBalance").SetValue(250.0f);
    // Unlike the health bars, the labels are given a few frames to take up the new values.
    Run(0.1f);
    GameObject* level = world().Find("LevelLabel");
    GameObject* coins = world().Find("CoinsLabel");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(coins, nullptr);
    // Searches for the number instead of comparing the whole text, so wording around it may change
    // freely.
    EXPECT_NE(level->GetComponent<UiText>()->DisplayText().find("12"), std::string::npos)
        << level->GetComponent<UiText>()->DisplayText();
    EXPECT_NE(coins->GetComponent<UiText>()->DisplayText().find("250"), std::string::npos)
        << coins->GetComponent<UiText>()->DisplayText();
}

TEST_F(MainScene, HudFollowsTheBonusCountdownAndTheLevelsStages) {
    // The level controller's countdown is the one on its object; the view pops in while it runs.
    ASSERT_NE(gm_->Countdown(), nullptr);
    gm_->Countdown()->SetCountdownFrom(10.0f);
    gm_->Countdown()->SetEnabled(true);
    // From 10, a run of 1.5 s leaves about 8.5 s; the shared value is a whole number, so both 8
    // and 9 are accepted, and the label must agree with whichever it is.
    Run(1.5f);
    const int left = Var<int>("BonusCountdown").Value();
    EXPECT_TRUE(left == 8 || left == 9) << left;
    Transform* content = world().Find("CountdownView")->transform().Find("Content");
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->gameObject().activeSelf());
    EXPECT_EQ(content->gameObject().GetComponent<UiText>()->DisplayText(), std::to_string(left));
    gm_->Countdown()->SetEnabled(false);
    Run(0.5f);
    EXPECT_FALSE(content->gameObject().activeSelf())
        << "the view pops out when the countdown stops";

    // A node per stage of the level's stage list.
    LevelStages stages;
    // The regular kind appears twice on purpose: nodes go by stage, not by kind, so three are
    // expected, not two. One left over from the single stage of level 1 would make four.
    stages.stages = {gm_->RegularEnemyStageType(), gm_->RegularEnemyStageType(),
                     gm_->BossEnemyStageType()};
    Var<LevelStages>("LevelStages").SetValue(stages);
    Run(0.1f);
    Transform* nodes = world().Find("StageProgress")->transform().Find("Nodes");
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(nodes->childCount(), 3);
}

TEST_F(MainScene, MidLevelWinContinuesToTheNextEncounterOnceTheLevelEndIsDone) {
    // The event is sent by hand in place of a won fight, so this covers the screens' side of the
    // win alone.
    Send("TransitionVictoryScreen");
    EXPECT_TRUE(Shown("TransitionVictoryScreen"));
    EXPECT_FALSE(ui().Press("TransitionVictoryScreen/ContinueButton"))
        << "not before the level-end bookkeeping";
    Send("LevelCompleted");
    // Cleared again so that "MoveToNextEncounter" can be credited to the press that follows.
    events_.clear();
    const PressResult pressed = ui().Press("TransitionVictoryScreen/ContinueButton");
    ASSERT_TRUE(pressed) << pressed.reason;
    Run(0.5f);
    EXPECT_TRUE(Sent("MoveToNextEncounter"));
    EXPECT_FALSE(Shown("TransitionVictoryScreen"));
}

TEST_F(MainScene, FinalWinLeadsThroughTheLevelEndScreenToTheNextLoad) {
    Send("FinalVictoryScreen");
    EXPECT_TRUE(Shown("FinalVictoryScreen"));
    Send("LevelCompleted");
    // Both victory screens have a ContinueButton, so the popup's name goes in front to say which
    // one is meant.
    const PressResult toLevelEnd = ui().Press("FinalVictoryScreen/ContinueButton");
    ASSERT_TRUE(toLevelEnd) << toLevelEnd.reason;
    Run(0.5f);
    EXPECT_FALSE(Shown("FinalVictoryScreen"));
    EXPECT_TRUE(Shown("LevelEndScreen"));
    events_.clear();
    Run(3.0f);  // the claim shows once the multiplier offer has had its moment
    const PressResult claimed = ui().Press("ClaimButton");
    ASSERT_TRUE(claimed) << claimed.reason;
    Run(2.0f);  // the coins count up first
    EXPECT_TRUE(Sent("LoadGame"));
    EXPECT_FALSE(Shown("LevelEndScreen"));
}

TEST_F(MainScene, ReviveIsOfferedOnlyWhileTheLevelAllowsIt) {
    Send("LevelFailed");
    ASSERT_TRUE(Shown("ReviveOffer"));
    // Showing the offer does not use up the revive; pressing the button does, as checked below.
    EXPECT_TRUE(gm_->CanBeRevived());
    const PressResult revived = ui().Press("ReviveButton");
    ASSERT_TRUE(revived) << revived.reason;
    Run(0.5f);
    EXPECT_FALSE(gm_->CanBeRevived()) << "the level controller's revive ran";
    EXPECT_FALSE(Shown("ReviveOffer"));

    // A second loss in the same level: only the way on to the level-end screen.
    Send("LevelFailed");
    ASSERT_TRUE(Shown("ReviveOffer"));
    // The offer comes up again, but its revive button now refuses the press, which leaves
    // NoThanksButton as the way on.
    EXPECT_FALSE(ui().Press("ReviveButton"));
    const PressResult declined = ui().Press("NoThanksButton");
    ASSERT_TRUE(declined) << declined.reason;
    Run(0.5f);
    EXPECT_FALSE(Shown("ReviveOffer"));
    EXPECT_TRUE(Shown("LevelEndScreen"));
}

TEST_F(MainScene, PlayPromptStartsTheFightAndTheHelpFollowsIt) {
    // The prompt names the control scheme in play.
    ABTestManager::TouchPointAim = true;
    // The switch is set before "GameLoaded", the event that brings the prompt up, so that the
    // prompt can take its wording from it.
    Send("GameLoaded");
    GameObject* prompt = world().Find("PromptText");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetComponent<UiText>()->DisplayText(), "TAP TO AIM & SHOOT");
    ABTestManager::TouchPointAim = false;
    Send("ShowHelp");
    EXPECT_TRUE(Shown("PlayPrompt"));
    EXPECT_TRUE(Shown("HelpPrompt"));
    events_.clear();
    const PressResult played = ui().Press("PlayButton");
    ASSERT_TRUE(played) << played.reason;
    Run(0.5f);
    EXPECT_TRUE(Sent("PlayGame"));
    EXPECT_FALSE(Shown("PlayPrompt"));
    EXPECT_FALSE(Shown("HelpPrompt"));

    // A player quicker than the help: the fight has begun, the help stays away.
    Send("GameLoaded");
    // The press succeeds because the second "GameLoaded" brought the prompt back after the first
    // fight had closed it.
    ASSERT_TRUE(ui().Press("PlayButton"));
    Run(0.5f);
    // Sent after "PlayGame", this late help must be ignored.
    Send("ShowHelp");
    EXPECT_FALSE(Shown("HelpPrompt"));
}

TEST_F(MainScene, EncounterStartPopupIsTheLevelControllersAndItsFightButtonStartsTheFight) {
    // The argument ends up in the shared ShowPowerUpOffer: true while the popup is up, false again
    // once the fight has started.
    gm_->ShowEncounterStartPopup(true);
    Run(0.5f);
    ASSERT_TRUE(Shown("EncounterStartPopup"));
    EXPECT_TRUE(Var<bool>("ShowPowerUpOffer").Value());
    events_.clear();
    const PressResult fight = ui().Press("FightButton");
    ASSERT_TRUE(fight) << fight.reason;
    Run(0.5f);
    EXPECT_TRUE(Sent("PlayGame"));
    EXPECT_FALSE(Shown("EncounterStartPopup"))
        << "the level controller hides it when the fight starts";
    EXPECT_FALSE(Var<bool>("ShowPowerUpOffer").Value());
}

// Every picture the screens name is a sprite of the game's data, by asset id or by
// the sprite's own name, as the front end looks them up (a missing one would be
// drawn as a bare square).
TEST_F(MainScene, EveryImageNamesASpriteThatExists) {
    // Ids and sprite names go into one set, so a single lookup accepts either way of naming a
    // picture.
    std::set<std::string> sprites;
    for (const std::string& id : session_->assets().AssetIds()) {
        if (const Sprite* sprite = session_->assets().Get<Sprite>(id)) {
            sprites.insert(id);
            sprites.insert(sprite->name);
        }
    }
    Run(1.0f);  // the stage progress shows its nodes' icons
    int named = 0;
    // Most screens are hidden at this point, so inactive objects are searched as well.
    for (UiImage* image : world().FindObjectsOfType<UiImage>(/*includeInactive=*/true)) {
        if (image->sprite.empty()) continue;
        ++named;
        EXPECT_TRUE(sprites.count(image->sprite))
            << image->gameObject().name() << " names '" << image->sprite << "'";
    }
    // Guards the loop above, which would pass without checking anything if no image named a
    // sprite.
    EXPECT_GT(named, 0);
    EXPECT_NE(gm_->RegularEnemyStageType()->StageTypeIcon(), nullptr);
    EXPECT_NE(gm_->BossEnemyStageType()->StageTypeIcon(), nullptr);
    EXPECT_NE(gm_->BonusStageType()->StageTypeIcon(), nullptr);
}

}  // namespace
}  // namespace duel
