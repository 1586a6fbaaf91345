// GameManager: the game events it handles, in the order it compares their names,
// and the level-end continuation.

#include <string>

#include "game/data/ABTestManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/NoProgressWatch.h"
#include "platform/base/Log.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/sdk/TesselKit.h"
#include "platform/time/RoutineWaits.h"
#include "platform/ui/UiText.h"

namespace duel {

namespace {

// The end-of-fight delay before "LevelCompleted" or "LevelFailed", game time.
constexpr float kLevelEndDelay = 2.0f;
constexpr float kLevelEndDelayBonusOrNoEnemy = 3.0f;
// "BossDefeated" follows the level-end event by this much, game time.
constexpr float kBossDefeatedExtraDelay = 0.05f;
constexpr float kGameLoadedHelpDelay = 0.5f;
// Before the powerup select popup, real time (the popup shows even in slow motion).
constexpr float kPowerupSelectRealDelay = 0.75f;
constexpr float kFleeingCameraDelay = 1.5f;

// The game's analytics path: the game count is added and the event goes to the
// default destinations, in the SDK's order.
void TrackAnalytics(const std::string& name, EventProperties properties) {
    // The properties are passed by value, so the added count does not reach the caller's set.
    properties["game_count"] = TesselKit::GetGameCount();
    TesselKit::TrackCustomEvent(name, properties, {}, {1, 2, 0});
}

void TrackRvTrigger(const char* rvType) {
    TrackAnalytics("rv_trigger", {{"rv_type", std::string(rvType)},
                                  {"rv_loaded", TesselKit::IsRewardedVideoAvailable()}});
}

void SetObjectActive(const Ref<VirtualCamera>& camera, bool active) {
    if (camera) camera->gameObject().SetActive(active);
}

}  // namespace

// The checks are separate ifs, not an else chain, and several events come from this class itself:
// OnGameLoaded sends "PickPowerUp", and OnEndOfFight sends the delayed "LevelCompleted" or
// "LevelFailed" that leads on to OnLevelEnd.
void GameManager::OnMessage(const EventMessage& message) {
    const std::string& name = message.name;
    if (name == "LoadGame") OnLoadGame();
    if (name == "GameLoaded") OnGameLoaded();
    if (name == "PlayGame") OnPlayGame();
    if (name == "ShooterDefeated" || name == "CountdownEnded") OnEndOfFight();
    if (name == "MoveToNextEncounter") OnMoveToNextEncounter();
    if (name == "ShooterFleeing") OnShooterFleeing();
    if (name == "BuyPowerUp") ShowPowerupSpinWheelPopup(true);
    if (name == "PickPowerUp") StartRoutine(DelayedPowerupSelect());
    if (name == "LevelCompleted" || name == "LevelFailed") OnLevelEnd(name == "LevelFailed");
    if (name == "Headshot" || name == "ExplosiveHit")
        SetSlowMotion(message.source.Get(), kHitSlowMotionDuration);
    if (name == "EndSlowMotion") endSlowMotion = true;
    if (name == "LeaveInGameShop") LeaveInGameShop();
}

void GameManager::SendDelayedEvent(std::string eventName, float delay) {
    StartRoutine(DelayedEvent(std::move(eventName), delay));
}

// The name is a value parameter because the coroutine keeps its own copy across the wait. A
// reference would dangle once SendDelayedEvent has returned.
Routine GameManager::DelayedEvent(std::string eventName, float delay) {
    co_await WaitSeconds(delay);
    world().Get<EventBus>().Send(eventName, &gameObject());
}

void GameManager::SendEvent(const std::string& eventName) {
    log::Info("HI THERE HEHEHE");
    world().Get<EventBus>().Send(eventName, &gameObject());
}

void GameManager::RequestInterstitial(std::function<void()> onComplete) {
    TesselKit::ShowInterstitial(std::move(onComplete), false);
}

void GameManager::OnLoadGame() {
    // The first load only uses up the flag and shows no ad. Later loads ask for one unless ads
    // onboarding is on; with BossOnlyAds they ask only at a boss stage or after a fight that was
    // not won.
    if (isFirstLoad) {
        isFirstLoad = false;
    } else if (!isOnAdsOnboarding.Value() &&
               (!ABTestManager::BossOnlyAds || IsBossEnemyStage() || !wonLast)) {
        RequestInterstitial({});
    }
    SetCanBeRevived(true);
    if (playerShooter) playerShooter->SetActive(false, false);
    if (enemyShooter) enemyShooter->SetActive(false, false);
    SetRandomEnvironmentBackdropScene(wonLast);
    SetObjectActive(transitionVirtualCamera, false);
    // The amount is zeroed in a copy that is then set as a whole, so the currency type carries
    // over. OnEndOfFight adds its bounties to this amount, so without the reset they would pile up
    // from load to load.
    RewardData reward = endOfLevelReward.Value();
    reward.amount.SetValue(0.0f);
    endOfLevelReward.SetValue(reward);
}

// Sets up the stage in a fixed order: the boss flag first, then the player, then the enemy, and
// last the encounter path with its extra enemies. Off that path it returns early with a single
// enemy counted.
void GameManager::OnGameLoaded() {
    world().Get<NoProgressWatch>().StageSetUp(CurrentLevel(), CurrentStage());
    EventBus& bus = world().Get<EventBus>();
    if (CurrentStage() == 0) {
        bus.Send("NewLevelLoaded", &gameObject());
        // A false flag skips the powerup popup for one new level and is then set again, so the
        // next new level can offer it.
        if (showPowerupSelect) {
            const int dummyEnvironments = static_cast<int>(dummyLevels.size());
            // With three dummy levels the popup starts at level 5, as 5 > 3 + 1.
            if (CurrentLevel() > dummyEnvironments + 1 && ABTestManager::SelectPowerup)
                bus.Send("PickPowerUp");
        } else {
            showPowerupSelect = true;
        }
    }
    // Refreshed before the enemy set-up below, because SetEnemyStats and the skin draw read this
    // flag and do not work out the stage themselves.
    isLevelBossBattle = IsBossEnemyStage();
    if (bonusLevelRewardView) bonusLevelRewardView->SetActive(true);

    auto setTexts = [this](const char* prompt, const char* help) {
        playPromptText.SetText(prompt);
        if (helpMenuText) helpMenuText->SetText(help);
    };
    // The three checks run in turn and the last one that is on wins: with DifferentControls and
    // TouchPointAim both set, the texts are those of TouchPointAim. With none set, the texts stay
    // as they are.
    if (ABTestManager::DifferentControls)
        setTexts("HOLD ANYWHERE TO AIM\nRELEASE TO SHOOT",
                 "HOLD ANYWHERE TO AIM\nRELEASE TO SHOOT");
    if (ABTestManager::DifferentControlsTap)
        setTexts("TAP ANYWHERE TO SHOOT", "TAP ANYWHERE\nTO SHOOT");
    if (ABTestManager::TouchPointAim) setTexts("TAP TO AIM & SHOOT", "TAP TO\nAIM & SHOOT");

    if (defaultVirtualCamera) {
        // The gain is written for ordinary stages too, so the camera noise of a boss stage stops
        // at the next one.
        const float gain = isLevelBossBattle ? 1.0f : 0.0f;
        defaultVirtualCamera->noise.amplitudeGain = gain;
        defaultVirtualCamera->noise.frequencyGain = gain;
    }
    if (playerShooter) {
        playerShooter->ResetShooter(playerSpawn.Get());
        if (!ABTestManager::SkinLevelProgression) SetPlayerWeapon();
    }
    showPowerUpOffer.SetValue(true);
    // Powerups are carried into a bonus stage and cleared on loading other stages.
    if (!IsBonusStage()) UnsetPowerups();
    if (CurrentLevel() <= 1) SendDelayedEvent("ShowHelp", kGameLoadedHelpDelay);

    if (IsEnemyShooterEnabled()) {
        // Set before InitializeEnemyShooter runs further down, since SetRandomEnemyWeapon leaves a
        // dummy's weapon alone.
        enemyShooter->SetIsDummy(IsDummyLevel(CurrentLevel()));
        SetEnemyStats(enemyShooter.Get());
        enemyShooter->ResetShooter(enemySpawn.Get());
    } else if (enemyShooter && enemySpawn) {
        enemyShooter->transform().SetPosition(enemySpawn->position());
    }

    if (!OnEncounterPath()) {
        // Going through 0 makes the 1 a change of value even when the count already stood at 1
        // from the previous stage.
        enemyCountInStage.SetValue(0);
        enemyCountInStage.SetValue(1);
        return;
    }
    // The controller is used unchecked, so OnEncounterPath must be true only while it is set. The
    // step back to the first encounter comes before the enemies are initialised.
    encounterController->BackToFirstEncounter();
    if (IsEnemyShooterEnabled()) {
        InitializeEnemyShooter(enemyShooter.Get());
        for (const Ref<ShooterController>& other : otherEnemyShooters)
            InitializeEnemyShooter(other.Get());
    }
    enemyCountInStage.SetValue(static_cast<int>(GetActiveEnemyShooters().size()));
    // The shooters turn to each other only now, after the resets that may have moved them.
    if (playerShooter) playerShooter->LookAtOpponentInstant(true, false);
    if (enemyShooter) enemyShooter->LookAtOpponentInstant(true, false);
}

void GameManager::OnPlayGame() {
    world().Get<NoProgressWatch>().FightBegan();
    ShowEncounterStartPopup(false);
    TesselKit::OnGameStarted(std::to_string(CurrentLevel()));
    // When the tutorial runs, the players are not activated here.
    if (TestRunTutorial()) {
        RunTutorial();
    } else {
        ActivatePlayers(true);
    }
    if ((IsBonusStage() && ABTestManager::BonusStagesWithCountdown) || testCountdown) {
        const auto& environments = environmentDataListToUse();
        // The duration is taken only if the current index points to a set environment entry.
        // Otherwise the countdown is still enabled below, with the start value it already had.
        if (countdown && environmentIndex >= 0 &&
            environmentIndex < static_cast<int>(environments.size()) &&
            environments[static_cast<std::size_t>(environmentIndex)]) {
            countdown->SetCountdownFrom(
                static_cast<float>(environments[static_cast<std::size_t>(environmentIndex)]
                                       ->bonusStageCountdownDuration));
        }
        if (countdown) countdown->SetEnabled(true);
    }
    if (IsEnemyShooterEnabled()) {
        // The stats were first set on loading; setting them again brings in upgrade levels that
        // changed before the fight began.
        SetEnemyStats(enemyShooter.Get());
        for (const Ref<ShooterController>& other : otherEnemyShooters) SetEnemyStats(other.Get());
    }
}

void GameManager::OnEndOfFight() {
    // Dummy levels and bonus stages end at the first "ShooterDefeated" or "CountdownEnded". In
    // other fights, one enemy falling while another still stands does not decide it; all enemies
    // or the player must be down.
    const bool decided = IsDummyLevel(CurrentLevel()) || IsBonusStage() ||
                         AreAllEnemiesDefeated() || IsPlayerDefeated();
    if (decided) encounterOver = true;
    if (decided || encounterOver) {
        ShooterController* leader = GetLeader();
        // No leader counts as the player not leading, so such a fight ends in "LevelFailed".
        const bool playerLeads = leader != nullptr && leader == playerShooter.Get();
        const float delay =
            (IsBonusStage() || testNoEnemyShooter) ? kLevelEndDelayBonusOrNoEnemy : kLevelEndDelay;
        EventBus& bus = world().Get<EventBus>();

        // Off the encounter path only a bonus stage announces a victory screen here. On it, a
        // player in the lead gets the final screen at the last encounter and the transition screen
        // before that.
        if (!OnEncounterPath()) {
            if (IsBonusStage()) {
                TrackRvTrigger("MultiplyRewardOffer");
                bus.Send("FinalVictoryScreen", &gameObject());
            }
        } else if (playerLeads) {
            TrackRvTrigger("MultiplyRewardOffer");
            bus.Send(encounterController->IsLastEncounter() ? "FinalVictoryScreen"
                                                            : "TransitionVictoryScreen",
                     &gameObject());
        }

        if ((IsRegularEnemyStage() || IsBossEnemyStage()) && !testNoEnemyShooter && playerLeads) {
            // The main enemy's bounty is paid once per active enemy, whichever characters the
            // others drew. With a bounty of 10 and three active enemies, a reward of 0 grows to
            // 10, 20 and then 30.
            const RewardData& bounty = currentEnemy.Value().bounty;
            for (std::size_t i = 0, n = GetActiveEnemyShooters().size(); i < n; ++i) {
                RewardData reward = endOfLevelReward.Value();
                // The total so far is put aside because the amount is overwritten with the bounty
                // before the two are added. The currency becomes the bounty's.
                const float remembered = reward.amount.Value();
                reward.currencyType = bounty.currencyType;
                reward.amount.SetValue(bounty.amount.Value());
                reward.amount.SetValue(remembered + reward.amount.Value());
                endOfLevelReward.SetValue(reward);
            }
        }

        if (playerLeads) {
            // The dance gets a third of the delay: about 0.67 for 2 seconds, 1 for 3 seconds.
            playerShooter->DoDance(delay / 3.0f);
        } else {
            for (ShooterController* enemy : GetActiveAndAliveEnemyShooters())
                enemy->DoDance(delay / 3.0f);
        }

        SendDelayedEvent(playerLeads ? "LevelCompleted" : "LevelFailed", delay);
        if (isLevelBossBattle && playerLeads)
            SendDelayedEvent("BossDefeated", delay + kBossDefeatedExtraDelay);
    }
    // This stands outside the branch above, so a running countdown also stops when the fight is
    // not yet decided.
    if (countdown && countdown->enabled()) countdown->SetEnabled(false);
}

void GameManager::OnMoveToNextEncounter() {
    if (playerShooter) playerShooter->ResetHealth();
    // The stage may have changed since the last encounter. The enemies' stats and skins below
    // depend on this flag, and InitializeEncounter has to run before them as well, since it sets
    // up the spawn points and extra enemies they use.
    isLevelBossBattle = IsBossEnemyStage();
    InitializeEncounter();
    DetermineCameraTargets();
    if (IsEnemyShooterEnabled()) {
        InitializeEnemyShooter(enemyShooter.Get());
        for (const Ref<ShooterController>& other : otherEnemyShooters)
            InitializeEnemyShooter(other.Get());
    }
    enemyCountInStage.SetValue(static_cast<int>(GetActiveEnemyShooters().size()));
    // The ad's completion may come after this controller is gone (its scene unloaded
    // while the ad played): it then does nothing.
    auto moveOn = [self = Ref<GameManager>(this)] {
        GameManager* gm = self.Get();
        if (!gm) return;
        gm->ActivatePlayers(false);
        // Checked at this point because the backdrop scene may have been unloaded while the ad was
        // showing.
        if (gm->encounterController) gm->encounterController->MoveToEncounter();
        // The mark is cleared only once the walk has been started, so during the ad the last
        // encounter still counts as over.
        gm->encounterOver = false;
    };
    if (isOnAdsOnboarding.Value())
        moveOn();
    else
        RequestInterstitial(moveOn);
}

// The player is switched off while the follow camera shows the fleeing enemy; FleeingCameras then
// hands over to the transition camera.
void GameManager::OnShooterFleeing() {
    if (playerShooter) playerShooter->SetActive(false, false);
    SetObjectActive(enemyFollowVirtualCamera, true);
    StartRoutine(FleeingCameras());
}

Routine GameManager::FleeingCameras() {
    co_await WaitSeconds(kFleeingCameraDelay);
    SetObjectActive(enemyFollowVirtualCamera, false);
    SetObjectActive(transitionVirtualCamera, true);
    // Checked after the wait, as the reference may have become empty in the meantime.
    if (playerShooter) {
        playerShooter->LookAtOpponent(false, false, false);
        playerShooter->SetMoving(true);
    }
}

Routine GameManager::DelayedPowerupSelect() {
    co_await WaitRealtime(kPowerupSelectRealDelay);
    ShowPowerupSelectPopup(true);
}

void GameManager::OnLevelEnd(bool failed) {
    // With BossOnlyAds a lost fight still leads to an ad, and a won one does only at a boss stage.
    // Without FSBeforeWinScreen no ad is asked for here, and the continuation runs at once.
    const bool adFirst = ABTestManager::FSBeforeWinScreen &&
                         (!ABTestManager::BossOnlyAds || IsBossEnemyStage() || failed);
    if (!adFirst) {
        LevelEndContinuation(failed);
    } else if (isOnAdsOnboarding.Value()) {
        LevelEndContinuation(failed);
    } else {
        // The callback holds a Ref, not `this`, because the ad may outlast the controller. The
        // level is then neither advanced nor saved by this call.
        RequestInterstitial([self = Ref<GameManager>(this), failed] {
            if (GameManager* gm = self.Get()) gm->LevelEndContinuation(failed);
        });
    }
}

// Reports come first and progress after, because NextLevel and NextStage would change the level
// and stage that the reports and the IsLastLevelStage checks read.
void GameManager::LevelEndContinuation(bool failed) {
    if (failed && CanBeRevived()) TrackRvTrigger("ReviveButton - Accept");
    ShooterController* leader = GetLeader();
    const bool playerLeads = leader != nullptr && leader == playerShooter.Get();
    if (encounterController && !failed) {
        TesselKit::TrackCustomEvent("EncounterCompleted",
                                    {{"level", std::to_string(CurrentLevel())},
                                     {"encounter", encounterController->EncounterIndex()}});
    }
    // On a level with encounters the game is reported as finished only at its last stage or on a
    // failure; without an encounter controller, at each level end.
    if (!encounterController || IsLastLevelStage() || failed) {
        TesselKit::OnGameFinished(playerLeads, 0.0f, std::to_string(CurrentLevel()));
    }
    if (playerShooter) playerShooter->SetActive(false, false);
    if (enemyShooter) enemyShooter->SetActive(false, false);
    for (const Ref<ShooterController>& other : otherEnemyShooters) {
        if (other) other->SetActive(false, false);
    }
    // OnLoadGame reads this later to choose the backdrop and to decide on an ad.
    wonLast = playerLeads;
    // Without a win the level and stage stay put, so the same stage comes up again.
    if (wonLast) {
        if (IsLastLevelStage())
            NextLevel();
        else
            NextStage();
    }
    if (ABTestManager::PowerupsWithSpinnerPerEncounter) UnsetPowerups();
    // Saved last, so that the new level or stage is already included.
    WritePlayerData();
}

}  // namespace duel
