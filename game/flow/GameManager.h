#pragma once
// GameManager: the level controller, the one scene component that runs a level.
//
// It listens to the game events on the EventBus and drives a level through its
// states: preparing a level ("LoadGame": the backdrop scene is changed), setting up
// a stage ("GameLoaded"), the fight ("PlayGame"), the end-of-fight decision
// ("ShooterDefeated", "CountdownEnded"), the level-end bookkeeping
// ("LevelCompleted", "LevelFailed"), the revive and the advance to the next stage
// or level. It holds the player's shooter and the enemy shooters, keeps the level
// number, stage index, environment and faction indexes, stores the indexes in the
// preference store, and asks the publisher SDK for interstitials and reports the
// start and end of games.
//
// The work is split over files by concern:
//   GameManagerLifecycle.cpp   creation, enabling, first frame, per-frame time scale
//   GameManagerEvents.cpp      OnMessage and its branches, the level-end continuation
//   GameManagerStages.cpp      the stage list and its queries, NextStage, NextLevel
//   GameManagerBackdrops.cpp   choosing, unloading, loading and wiring backdrop scenes
//   GameManagerEncounterFlow.cpp  its part in a backdrop's encounters: wiring the scene,
//                              each encounter and its extra enemies, the walk's milestones
//   GameManagerEnemies.cpp     enemy weapons, characters and stats
//   GameManagerRevive.cpp      the revive
//   GameManagerQueries.cpp     the queries over shooters, activation, popups, weapons
//   GameManagerTutorial.cpp    the swing tutorial, the help menu's animation
//   GameManagerSlowMotion.cpp  the attached slow motion controller, and what the slow
//                              motion asks of the shooters
// It calls its collaborators directly: the shooters (ShooterController), the
// current backdrop's EncounterController (whose walk it follows) and the slow motion
// controller that attaches itself. The encounters and the countdown are held through the narrow
// bases GameManagerEncounters and GameManagerCountdown, so that its tests can stand in for them.
// The pure rules it applies are free functions: LevelStagesRules.h, BackdropChoice.h,
// EnemyBalancing.h, WeaponForPowerLevel.h.
//
// Times are seconds: "game time" is scaled by the time scale (slow motion stretches
// it), "real time" is not. Data-asset pointers point at assets of the AssetDatabase,
// which outlive every scene; other objects are held through Ref<T>.

#include <memory>
#include <string>
#include <vector>

#include "game/combat/ShooterController.h"
#include "game/data/CharacterData.h"
#include "game/data/EnvironmentData.h"
#include "game/data/FactionData.h"
#include "game/data/LevelRules.h"
#include "game/data/LevelStages.h"
#include "game/data/RewardData.h"
#include "game/data/SceneRecord.h"
#include "game/data/WeaponAsset.h"
#include "game/flow/GameManagerCountdown.h"
#include "game/flow/GameManagerEncounters.h"
#include "game/flow/GameManagerOtherCurrentEnemyData.h"
#include "game/flow/LevelStagesRules.h"
#include "game/flow/SlowMotionSettings.h"
#include "game/reactive/StyledUiTextComponent.h"
#include "platform/assets/TemplateRef.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/events/EventMessage.h"
#include "platform/shared/SharedRef.h"
#include "platform/time/Routine.h"

namespace duel {

class Animator;
class EncounterController;
class EncounterShop;
class SplinePath;
class PopupView;
class PrefsStore;
class Scene;
class SlowMotionController;
class TargetGroup;
class TutorialView;
class UiText;
class VirtualCamera;
struct Upgrade;

class GameManager : public Component {
  public:
    // The stored preference keys (integers, default 0).
    static constexpr const char* kEnvironmentIndexKey = "environmentIndex";
    static constexpr const char* kFactionIndexKey = "factionIndex";
    static constexpr const char* kBonusStageBackdropIndexKey = "bonusStageBackdropIndex";
    // The slow motion of a headshot or an explosive hit, seconds.
    static constexpr float kHitSlowMotionDuration = 4.75f;

    GameManager();
    ~GameManager() override;

    // ---- Fields, in the game's order ("editor": set by data) ----------------------------
    Ref<ShooterController> playerShooter;
    Ref<ShooterController> enemyShooter;
    std::vector<Ref<ShooterController>> otherEnemyShooters;  // a new empty list on the first frame
    TemplateRef enemyCharacterTemplate;
    Ref<Transform> playerSpawn;
    Ref<Transform> enemySpawn;
    SharedRef<int> currentLevel{1};
    int levelIndex = 0;
    int environmentIndex = 0;
    int backdropIndex = 0;
    std::vector<int> visitedBackdropIndexes;  // a new empty list on the first frame
    int factionIndex = 0;
    float defaultTimeScale = 1.0f;
    float currentTimeScale = 1.0f;
    float slowMotionTimeScale = 0.055f;
    Ref<VirtualCamera> defaultVirtualCamera;
    Ref<VirtualCamera> bulletVirtualCamera;
    Ref<VirtualCamera> transitionVirtualCamera;
    Ref<VirtualCamera> enemyVirtialCamera;
    Ref<VirtualCamera> enemyFollowVirtualCamera;
    Ref<TargetGroup> defaultVirtualCameraTargetGroup;
    Ref<GameObject> defaultCameraTarget;  // found by tag on the first frame
    Ref<GameObject> cameraTarget;         // found by tag on the first frame
    std::vector<const EnvironmentData*> dummyLevels;
    std::vector<const EnvironmentData*> defaultLevels;
    std::vector<SharedRef<SceneRecord>> bonusStageBackdrops;
    int bonusStageBackdropIndex = 0;
    std::vector<const FactionData*> factionData;
    const LevelRules* levelRules = nullptr;
    SharedRef<LevelStages> levelStages;
    const StageType* bonusStageType = nullptr;
    const StageType* bossEnemyStageType = nullptr;
    const StageType* regularEnemyStageType = nullptr;
    SharedRef<int> currentStage{0};
    bool wonLast = true;
    bool isLevelBossBattle = false;
    int enemySkinIndex = 0;
    const WeaponUpgradeData* weaponUpgradeData = nullptr;
    SharedRef<int> currentPowerLevel{1};
    SharedRef<RewardData> endOfLevelReward;
    Ref<GameObject> bonusLevelRewardView;
    SharedRef<CharacterData> currentEnemy;
    std::vector<OtherCurrentEnemyData> otherCurrentEnemyData;
    SharedRef<int> enemyCountInStage{0};
    const Upgrade* healthUpgrade = nullptr;
    const Upgrade* powerUpgrade = nullptr;
    SharedRef<const WeaponAsset*> currentWeapon{nullptr};
    SharedRef<const WeaponAsset*> nextWeapon{nullptr};
    SharedRef<SceneRecord> testScene;  // "set": holding a shared value or naming a scene
    bool testNoEnemyShooter = false;
    bool testCountdown = false;
    bool testPlayerPowerup = false;
    Ref<Scene> currentBackdropScene;
    SharedRef<bool> canBeRevived{true};
    bool endSlowMotion = false;
    bool isFirstLoad = true;
    Ref<GameManagerEncounters> encounterController;  // found in each backdrop scene; may be empty
    Ref<TutorialView> tutorialView;
    SharedRef<bool> isTutorialRunning{false};  // true while the tutorial runs
    StyledUiTextComponent playPromptText;
    Ref<UiText> helpMenuText;
    bool encounterOver = false;
    SharedRef<bool> isOnAdsOnboarding{false};
    Ref<GameManagerCountdown> countdown;  // unset: the one on the same object
    SharedRef<bool> showPowerUpOffer{false};
    Ref<PopupView> encounterStartPopup;
    Ref<PopupView> powerupSpinWheelPopup;
    Ref<PopupView> powerupSelectPopup;
    bool showPowerupSelect = false;
    int linearProgressionMaxLevel = 0;
    bool playerMoved = false;
    bool preventOpponentNextMovement = false;

    // Where the indexes are stored; null: a store of the controller's own, in memory.
    // Must outlive the component.
    void SetPrefsStore(PrefsStore* store) { prefs_ = store; }
    PrefsStore& Prefs();

    // ---- Properties ---------------------------------------------------------------------
    int CurrentLevel() const { return currentLevel.Value(); }
    void SetCurrentLevel(int level) { currentLevel.SetValue(level); }
    int CurrentStage() const { return currentStage.Value(); }
    void SetCurrentStage(int stage) { currentStage.SetValue(stage); }
    // dummyLevels while the current level is a dummy level, else defaultLevels.
    const std::vector<const EnvironmentData*>& environmentDataListToUse() const;
    const std::vector<const FactionData*>& factionToUse() const { return factionData; }
    const LevelStages& CurrentLevelStages() const { return levelStages.Value(); }
    void SetCurrentLevelStages(LevelStages stages) { levelStages.SetValue(std::move(stages)); }
    const Upgrade* PowerUpgrade() const { return powerUpgrade; }
    void SetPowerUpgrade(const Upgrade* upgrade) { powerUpgrade = upgrade; }
    bool CanBeRevived() const { return canBeRevived.Value(); }
    void SetCanBeRevived(bool value) { canBeRevived.SetValue(value); }

    // ---- Events (GameManagerEvents.cpp) -------------------------------------------------
    void OnMessage(const EventMessage& message);
    // Sends `eventName` with this object as source after `delay` seconds of game time.
    // Several may run at once; none is cancelled (they stop with this object).
    void SendDelayedEvent(std::string eventName, float delay);
    // For user-interface bindings: logs a line and sends `eventName` with this object as source.
    void SendEvent(const std::string& eventName);
    // Slow motion of `duration` seconds centred on `target`, through the attached
    // SlowMotionController (nothing without one).
    void SetSlowMotion(GameObject* target, float duration);

    // ---- Tutorial and help (GameManagerTutorial.cpp) ------------------------------------
    // The fight starts with the swing tutorial: ReworkOnboarding on, neither
    // DifferentControls nor DifferentControlsTap, and level 1.
    bool TestRunTutorial() const;
    // Starts the swing tutorial as a routine of this component: only the player
    // fights; time slows as its gun nears tutorialView's aim target, and the
    // tutorial ends with the first shot fired closer than the view's hitDistance.
    // Without a view, an aim target, or a player that holds a weapon, the player is
    // just let loose and the tutorial ends at once.
    void RunTutorial();
    // For the help menu's binding: the animator triggers "DifferentControls",
    // "DifferentControlsTap", "TouchPointAim", each only while its switch is on, in
    // that order (null: nothing).
    void SetHelpMenuAnimatorParam(Animator* helpMenuAnimator);

    // ---- Slow motion (GameManagerSlowMotion.cpp) ----------------------------------------
    // The scene's SlowMotionController attaches itself while enabled: it runs the slow
    // motions and rebuilds the cameras' targets. Detaching another one does nothing.
    void AttachSlowMotion(SlowMotionController& controller);
    void DetachSlowMotion(SlowMotionController& controller);
    // Runs the slow motion sequence (see GameManagerSlowMotion.cpp) of `duration`
    // seconds of real time on `target` (may be null) as a routine of this component.
    // Several may overlap.
    void StartSlowMotion(GameObject* target, float duration, const SlowMotionSettings& settings);
    // The scene object of the first opponent of the damaging thing (a bullet) on `shot`,
    // asking the player, the main enemy and the extra enemies in that order; null when
    // none can tell.
    GameObject* FirstOpponentOfShot(GameObject& shot) const;

    // ---- Stages (GameManagerStages.cpp) -------------------------------------------------
    void DetermineLevelStages();
    // Whether stages[CurrentStage] is of that kind; false outside the list.
    bool IsRegularEnemyStage() const;
    bool IsBossEnemyStage() const;
    bool IsBonusStage() const;
    bool IsLastLevelStage() const;
    bool IsMultipleEnemyStage() const;
    // A negative `level` means the current level.
    bool IsDummyLevel(int level = -1) const;
    // The Transition switch on, not a dummy level, not a bonus stage, and an encounter controller.
    bool OnEncounterPath() const;
    void NextStage();
    void NextLevel();
    // Reads and writes the stored indexes (reading resets those beyond their lists to 0).
    void ReadPlayerData();
    void WritePlayerData();

    // ---- Backdrops (GameManagerBackdrops.cpp) -------------------------------------------
    void ComputeLinearProgression();
    void SetRandomEnvironmentBackdropScene(bool changeBackdrop);
    void OnBackdropSceneLoaded(Scene& scene, LoadSceneMode mode);
    void OnBackdropSceneUnloaded(Scene& scene);

    // ---- Encounters (GameManagerEncounterFlow.cpp) --------------------------------------
    // The EncounterController whose walk this controller follows: the one of the last
    // backdrop loaded with one; null once it is gone (its scene unloaded).
    EncounterController* EncounterFlowController() const;
    // The walk's milestones, as the controller's signals report them.
    void OnMoveStart();
    void OnEncounterStart();
    void OnStop(SplinePath* path);
    void OnShopReached();
    // "LeaveInGameShop": the shop closes and the walk resumes.
    void LeaveInGameShop();
    // The in-game shop of the backdrop (null without one or with the switch off).
    EncounterShop* CurrentShop() const;

    // ---- Enemies (GameManagerEnemies.cpp) -----------------------------------------------
    void SetEnemyStats(ShooterController* shooter);
    void SetRandomEnemyWeapon(ShooterController* shooter);
    void SetRandomEnemyShooterSkin(ShooterController* shooter);
    void SetRandomEnemyShooterSkin(ShooterController* shooter, SharedRef<CharacterData>& character);
    void InitializeEnemyShooter(ShooterController* shooter);
    // Setting up the current encounter (the encounter flow's part) and the cameras' targets
    // (the slow motion controller's); each does nothing without its part.
    void InitializeEncounter();
    void DetermineCameraTargets();

    // ---- Revive (GameManagerRevive.cpp) -------------------------------------------------
    void DoRevivePlayer();

    // ---- Queries and control (GameManagerQueries.cpp) -----------------------------------
    std::vector<ShooterController*> GetActiveEnemyShooters() const;
    std::vector<ShooterController*> GetActiveAndAliveEnemyShooters() const;
    bool IsEnemyShooterEnabled() const;
    bool AreAllEnemiesDefeated() const;
    bool IsPlayerDefeated() const;
    ShooterController* GetLeader() const;
    void ActivatePlayers(bool shootOnActivate);
    void EnableEnemyShooter(ShooterController* shooter, bool enable);
    void UnsetPowerups();
    void SetPlayerWeapon();
    // The weapon of the weapon progression for a power level (null without weapons).
    const WeaponAsset* GetWeaponForPowerLevel(int powerLevel) const;
    void ShowEncounterStartPopup(bool show);
    void ShowPowerupSpinWheelPopup(bool show);
    void ShowPowerupSelectPopup(bool show);

    // ---- Engine hooks (GameManagerLifecycle.cpp) ----------------------------------------
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    // GameManagerEvents.cpp
    void OnLoadGame();
    void OnGameLoaded();
    void OnPlayGame();
    void OnEndOfFight();
    void OnMoveToNextEncounter();
    void OnShooterFleeing();
    void OnLevelEnd(bool failed);
    void LevelEndContinuation(bool failed);
    void RequestInterstitial(std::function<void()> onComplete);
    Routine DelayedEvent(std::string eventName, float delay);
    Routine DelayedPowerupSelect();
    Routine FleeingCameras();
    // GameManagerQueries.cpp
    void ShowPopup(Ref<PopupView>& remembered, const char* name, bool show);
    // GameManagerStages.cpp
    std::vector<StageKind> StageKinds() const;
    const StageType* StageTypeOf(StageKind kind) const;
    // GameManagerBackdrops.cpp
    void LoadBackdrop(const SceneRecord& record);
    // GameManagerLifecycle.cpp
    void WatchAdsOnboardingForBanner();
    // GameManagerTutorial.cpp
    Routine TutorialSequence();
    // GameManagerSlowMotion.cpp
    Routine SlowMotionSequence(Ref<GameObject> target, float duration, SlowMotionSettings settings);
    void TweenTimeScale(float to, float duration);

    Connection messageConnection_;
    Connection sceneLoadedConnection_;
    Connection sceneUnloadedConnection_;
    Connection onboardingConnection_;
    PrefsStore* prefs_ = nullptr;
    std::unique_ptr<PrefsStore> ownPrefs_;
    // GameManagerEncounterFlow.cpp
    // Follows `encounters`' walk from now on (its listeners are registered later).
    void AttachEncounters(EncounterController* encounters);
    // A loaded backdrop on the encounter path: the player is put on the player's path,
    // the pool of extra enemies is sized, the current encounter set up and the main
    // enemy taken off any path.
    void WireEncounterScene();
    // The four listeners on the controller; with the InGameShop switch on, the shop
    // under the scene's first root object (OnShopReached only when there is one).
    void RegisterEncounterListeners();
    // The end of an enemy's set-up: off any path, then in along its spawn point's path.
    void StartEnemyWalk(ShooterController& enemy);
    // Extra enemies: as many in the pool as the largest encounter needs, in a
    // multi-enemy level (from enemyCharacterTemplate).
    void PreloadOtherEnemyShooters();
    // Every active and alive enemy gets the pace of its number.
    void SetMultipleEnemyShooterBalancing();
    // The extra enemies whose objects are active in the hierarchy.
    std::vector<ShooterController*> ActiveExtras() const;
    void SetTransitionCamera(bool on) const;
    void ShowMessage(const char* text) const;
    void SetBossHealthStages();
    Ref<EncounterController> encounters_;
    Ref<EncounterShop> currentShop_;
    Connection encounterStart_;
    Connection moveStart_;
    Connection shopOpen_;
    Connection stop_;
    Ref<SlowMotionController> slowMotion_;
    // The fresh weapon copies the enemies carry, one per enemy object.
    std::vector<std::pair<ObjectId, std::unique_ptr<WeaponAsset>>> enemyWeaponCopies_;
};

}  // namespace duel
