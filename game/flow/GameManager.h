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
// preference store (and a won level's reward as owed, in the same file write as its
// new number: NextLevel), and asks the publisher SDK for interstitials and reports the
// start and end of games.
//
// The work is split over files by concern:
//   GameManagerLifecycle.cpp   creation, enabling, first frame, per-frame time scale
//   GameManagerEvents.cpp      OnMessage and its branches, the level-end continuation
//   GameManagerStages.cpp      the stage list and its queries, NextStage, NextLevel (level
//                              numbers move as LevelNumber.h moves them, never past the int range)
//   GameManagerBackdrops.cpp   choosing, unloading, loading and wiring backdrop scenes
//   GameManagerEncounterFlow.cpp  its part in a backdrop's encounters: wiring the scene,
//                              each encounter and its extra enemies, the walk's milestones
//   GameManagerEnemies.cpp     enemy weapons, characters and stats
//   GameManagerRevive.cpp      the revive
//   GameManagerQueries.cpp     the queries over shooters, activation, popups, weapons
//   GameManagerTutorial.cpp    the swing tutorial, the help menu's animation
//   GameManagerSlowMotion.cpp  the attached slow motion controller, and what the slow
//                              motion asks of the shooters
//   GameManagerFields.cpp      the set-up and reads below that need the collaborators' types
//
// Its state is private. Data sets the "editor" fields (RegisterGameManagerTypes, a friend,
// names them); code and tests that build a level controller without data use the Set*
// and Bind* set-up calls. Everything else reads it through the const properties and
// changes it only through the operations (the events, NextStage, NextLevel, ...).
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
#include "game/powerups/PowerUpOfferLevel.h"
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
class TypeRegistry;
class UiText;
class VirtualCamera;
struct Upgrade;

class GameManager : public Component, public PowerUpOfferLevel {
  public:
    // The stored preference keys (integers, default 0).
    static constexpr const char* kEnvironmentIndexKey = "environmentIndex";
    static constexpr const char* kFactionIndexKey = "factionIndex";
    static constexpr const char* kBonusStageBackdropIndexKey = "bonusStageBackdropIndex";
    // The slow motion of a headshot or an explosive hit, seconds.
    static constexpr float kHitSlowMotionDuration = 4.75f;

    GameManager();
    ~GameManager() override;

    // Where the indexes are stored; null: a store of the controller's own, in memory.
    // Must outlive the component.
    void SetPrefsStore(PrefsStore* store) { prefs_ = store; }
    PrefsStore& Prefs();

    // ---- Set-up: the "editor" fields, as data sets them -------------------------------
    // For code and tests that build a level controller without data; call them before its
    // first frame (or, for a collaborator, before the level controller next needs it).
    // Null or empty clears. The Bind* ones give a shared value (or a constant) to read and
    // write, as "var:..." does in data.
    void SetPlayerShooter(ShooterController* shooter) { playerShooter = shooter; }
    void SetEnemyShooter(ShooterController* shooter) { enemyShooter = shooter; }
    // The pool of extra enemies (the first frame empties it).
    void SetOtherEnemyShooters(std::vector<Ref<ShooterController>> shooters) {
        otherEnemyShooters = std::move(shooters);
    }
    void SetEnemyCharacterTemplate(TemplateRef templ) { enemyCharacterTemplate = templ; }
    void SetDefaultTimeScale(float scale) { defaultTimeScale = scale; }
    void SetDefaultVirtualCamera(VirtualCamera* camera);
    void SetBulletVirtualCamera(VirtualCamera* camera);
    void SetTransitionVirtualCamera(VirtualCamera* camera);
    void SetEnemyVirtialCamera(VirtualCamera* camera);
    void SetEnemyFollowVirtualCamera(VirtualCamera* camera);
    void SetDefaultVirtualCameraTargetGroup(TargetGroup* group);
    void SetDummyLevels(std::vector<const EnvironmentData*> levels) {
        dummyLevels = std::move(levels);
    }
    void SetDefaultLevels(std::vector<const EnvironmentData*> levels) {
        defaultLevels = std::move(levels);
    }
    void SetBonusStageBackdrops(std::vector<SharedRef<SceneRecord>> backdrops) {
        bonusStageBackdrops = std::move(backdrops);
    }
    void SetFactionData(std::vector<const FactionData*> factions) {
        factionData = std::move(factions);
    }
    void SetLevelRules(const duel::LevelRules* rules) { levelRules = rules; }
    void SetRegularEnemyStageType(const StageType* type) { regularEnemyStageType = type; }
    void SetBossEnemyStageType(const StageType* type) { bossEnemyStageType = type; }
    void SetBonusStageType(const StageType* type) { bonusStageType = type; }
    void SetWeaponUpgradeData(const duel::WeaponUpgradeData* data) { weaponUpgradeData = data; }
    // The shared values of the extra enemies, by pool position.
    void SetOtherCurrentEnemyData(std::vector<OtherCurrentEnemyData> data) {
        otherCurrentEnemyData = std::move(data);
    }
    void SetHealthUpgrade(const Upgrade* upgrade) { healthUpgrade = upgrade; }
    void SetPowerUpgrade(const Upgrade* upgrade) { powerUpgrade = upgrade; }
    void SetTestCountdown(bool on) { testCountdown = on; }
    void SetTestPlayerPowerup(bool on) { testPlayerPowerup = on; }
    void SetTutorialView(duel::TutorialView* view);
    void SetPlayPromptText(StyledUiTextComponent text) { playPromptText = std::move(text); }
    void SetHelpMenuText(UiText* text);
    void SetCountdown(GameManagerCountdown* controller) { countdown = controller; }
    void BindCurrentLevel(SharedRef<int> value) { currentLevel = std::move(value); }
    void BindCurrentStage(SharedRef<int> value) { currentStage = std::move(value); }
    void BindLevelStages(SharedRef<LevelStages> value) { levelStages = std::move(value); }
    void BindCurrentPowerLevel(SharedRef<int> value) { currentPowerLevel = std::move(value); }
    void BindEndOfLevelReward(SharedRef<RewardData> value) { endOfLevelReward = std::move(value); }
    void BindUnclaimedReward(SharedRef<float> value) { unclaimedReward = std::move(value); }
    void BindCurrentEnemy(SharedRef<CharacterData> value) { currentEnemy = std::move(value); }
    void BindTestScene(SharedRef<SceneRecord> value) { testScene = std::move(value); }
    void BindIsTutorialRunning(SharedRef<bool> value) { isTutorialRunning = std::move(value); }
    void BindIsOnAdsOnboarding(SharedRef<bool> value) { isOnAdsOnboarding = std::move(value); }
    void BindShowPowerUpOffer(SharedRef<bool> value) { showPowerUpOffer = std::move(value); }

    // ---- Properties ---------------------------------------------------------------------
    ShooterController* PlayerShooter() const { return playerShooter.Get(); }
    const std::vector<Ref<ShooterController>>& OtherEnemyShooters() const {
        return otherEnemyShooters;
    }
    // The spawn points of the backdrop loaded last (on the encounter path, the player's
    // own transform and the current encounter's enemy point).
    Transform* PlayerSpawn() const { return playerSpawn.Get(); }
    Transform* EnemySpawn() const { return enemySpawn.Get(); }
    int CurrentLevel() const { return currentLevel.Value(); }
    void SetCurrentLevel(int level) { currentLevel.SetValue(level); }
    int CurrentStage() const { return currentStage.Value(); }
    void SetCurrentStage(int stage) { currentStage.SetValue(stage); }
    // levelIndex is CurrentLevel - 1 as of the last backdrop choice, NextLevel or ReadPlayerData.
    int LevelIndex() const { return levelIndex; }
    int EnvironmentIndex() const { return environmentIndex; }
    int FactionIndex() const { return factionIndex; }
    int BonusStageBackdropIndex() const { return bonusStageBackdropIndex; }
    // The backdrops of the current environment chosen so far (cleared when it changes).
    const std::vector<int>& VisitedBackdropIndexes() const { return visitedBackdropIndexes; }
    // The time scale handed to the engine every frame, and the one slow motions and the
    // tutorial come back to.
    float CurrentTimeScale() const { return currentTimeScale; }
    float DefaultTimeScale() const { return defaultTimeScale; }
    VirtualCamera* DefaultVirtualCamera() const;
    VirtualCamera* BulletVirtualCamera() const;
    VirtualCamera* TransitionVirtualCamera() const;
    VirtualCamera* EnemyVirtialCamera() const;
    VirtualCamera* EnemyFollowVirtualCamera() const;
    TargetGroup* DefaultVirtualCameraTargetGroup() const;
    // The objects tagged "DefaultCameraTarget" and "CameraTarget" on the first frame.
    GameObject* DefaultCameraTarget() const { return defaultCameraTarget.Get(); }
    GameObject* CameraTarget() const { return cameraTarget.Get(); }
    const std::vector<const EnvironmentData*>& DummyLevels() const { return dummyLevels; }
    const std::vector<const EnvironmentData*>& DefaultLevels() const { return defaultLevels; }
    // dummyLevels while the current level is a dummy level, else defaultLevels.
    const std::vector<const EnvironmentData*>& environmentDataListToUse() const;
    const std::vector<const FactionData*>& factionToUse() const { return factionData; }
    const duel::LevelRules* LevelRules() const { return levelRules; }
    const LevelStages& CurrentLevelStages() const { return levelStages.Value(); }
    void SetCurrentLevelStages(LevelStages stages) { levelStages.SetValue(std::move(stages)); }
    const StageType* RegularEnemyStageType() const { return regularEnemyStageType; }
    const StageType* BossEnemyStageType() const { return bossEnemyStageType; }
    const StageType* BonusStageType() const { return bonusStageType; }
    // Whether the stage set up last (GameLoaded, MoveToNextEncounter) is a boss stage.
    bool IsLevelBossBattle() const { return isLevelBossBattle; }
    // Whether the player led at the last level end (true before any).
    bool WonLast() const { return wonLast; }
    // The fight of the current encounter is decided (until the revive or the walk on).
    bool EncounterOver() const { return encounterOver; }
    bool IsFirstLoad() const { return isFirstLoad; }
    // "EndSlowMotion" was heard and no slow motion has taken the request yet.
    bool EndSlowMotionRequested() const { return endSlowMotion; }
    // A stage-0 load has been seen: the later ones offer the powerup select.
    bool OffersPowerupSelect() const { return showPowerupSelect; }
    const duel::WeaponUpgradeData* WeaponUpgradeData() const { return weaponUpgradeData; }
    int CurrentPowerLevel() const { return currentPowerLevel.Value(); }
    float UnclaimedReward() const { return unclaimedReward.Value(); }
    // The player's weapon for the power level, and the one of the next weapon change.
    const WeaponAsset* CurrentWeapon() const { return currentWeapon.Value(); }
    const WeaponAsset* NextWeapon() const { return nextWeapon.Value(); }
    int EnemyCountInStage() const { return enemyCountInStage.Value(); }
    const Upgrade* PowerUpgrade() const { return powerUpgrade; }
    bool CanBeRevived() const { return canBeRevived.Value(); }
    void SetCanBeRevived(bool value) { canBeRevived.SetValue(value); }
    // The backdrop scene loaded (null between an unload and the next load).
    Scene* CurrentBackdropScene() const { return currentBackdropScene.Get(); }
    // The encounters of the backdrop loaded last (null without them).
    GameManagerEncounters* Encounters() const { return encounterController.Get(); }
    GameManagerCountdown* Countdown() const { return countdown.Get(); }
    duel::TutorialView* TutorialView() const;
    UiText* HelpMenuText() const;
    // The enemy was standing, not walking in, when the player reached a shop: it stays
    // where it is when the walk resumes.
    bool PreventOpponentNextMovement() const { return preventOpponentNextMovement; }
    // The player has reached a stop of its path and the two have not yet both stood
    // still there (when they do, the fight starts).
    bool PlayerMoved() const { return playerMoved; }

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
    // The scene object of the first opponent of the damaging thing (a bullet) on `shot`;
    // null when it carries none, or this controller holds no shooter to ask.
    GameObject* FirstOpponentOfShot(GameObject& shot) const;

    // ---- Stages (GameManagerStages.cpp) -------------------------------------------------
    void DetermineLevelStages();
    // Whether stages[CurrentStage] is of that kind; false outside the list.
    bool IsRegularEnemyStage() const;
    bool IsBossEnemyStage() const;
    bool IsBonusStage() const override;
    bool IsLastLevelStage() const;
    bool IsMultipleEnemyStage() const;
    // A negative `level` means the current level.
    bool IsDummyLevel(int level = -1) const override;
    // The Transition switch on, not a dummy level, not a bonus stage, and an encounter controller.
    bool OnEncounterPath() const;
    void NextStage();
    void NextLevel();
    // Reads and writes the stored indexes (reading resets those beyond their lists to 0).
    void ReadPlayerData();
    void WritePlayerData();
    // The indexes put in the store unsaved, for the next write to carry.
    void StagePlayerData();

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
    // Data sets the "editor" fields below through member pointers before the component wakes.
    friend void RegisterGameManagerTypes(TypeRegistry& registry);

    // ---- State, in the game's order -----------------------------------------------------
    // The "editor" fields, set by data.
    Ref<ShooterController> playerShooter;
    Ref<ShooterController> enemyShooter;
    std::vector<Ref<ShooterController>> otherEnemyShooters;  // a new empty list on the first frame
    TemplateRef enemyCharacterTemplate;
    Ref<Transform> playerSpawn;
    Ref<Transform> enemySpawn;
    SharedRef<int> currentLevel{1};
    float defaultTimeScale = 1.0f;
    float currentTimeScale = 1.0f;
    float slowMotionTimeScale = 0.055f;
    Ref<VirtualCamera> defaultVirtualCamera;
    Ref<VirtualCamera> bulletVirtualCamera;
    Ref<VirtualCamera> transitionVirtualCamera;
    Ref<VirtualCamera> enemyVirtialCamera;
    Ref<VirtualCamera> enemyFollowVirtualCamera;
    Ref<TargetGroup> defaultVirtualCameraTargetGroup;
    std::vector<const EnvironmentData*> dummyLevels;
    std::vector<const EnvironmentData*> defaultLevels;
    std::vector<SharedRef<SceneRecord>> bonusStageBackdrops;
    std::vector<const FactionData*> factionData;
    const duel::LevelRules* levelRules = nullptr;
    SharedRef<LevelStages> levelStages;
    const StageType* bonusStageType = nullptr;
    const StageType* bossEnemyStageType = nullptr;
    const StageType* regularEnemyStageType = nullptr;
    SharedRef<int> currentStage{0};
    const duel::WeaponUpgradeData* weaponUpgradeData = nullptr;
    SharedRef<int> currentPowerLevel{1};
    SharedRef<RewardData> endOfLevelReward;
    // The won level's reward until it is claimed: saved with the level's number.
    SharedRef<float> unclaimedReward{0.0f};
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
    SharedRef<bool> canBeRevived{true};
    Ref<duel::TutorialView> tutorialView;
    SharedRef<bool> isTutorialRunning{false};  // true while the tutorial runs
    StyledUiTextComponent playPromptText;
    Ref<UiText> helpMenuText;
    SharedRef<bool> isOnAdsOnboarding{false};
    Ref<GameManagerCountdown> countdown;  // unset: the one on the same object
    SharedRef<bool> showPowerUpOffer{false};
    // The runtime state, the controller's own.
    int levelIndex = 0;
    int environmentIndex = 0;
    int backdropIndex = 0;
    std::vector<int> visitedBackdropIndexes;  // a new empty list on the first frame
    int factionIndex = 0;
    Ref<GameObject> defaultCameraTarget;  // found by tag on the first frame
    Ref<GameObject> cameraTarget;         // found by tag on the first frame
    int bonusStageBackdropIndex = 0;
    bool wonLast = true;
    bool isLevelBossBattle = false;
    int enemySkinIndex = 0;
    Ref<Scene> currentBackdropScene;
    bool endSlowMotion = false;
    bool isFirstLoad = true;
    Ref<GameManagerEncounters> encounterController;  // found in each backdrop scene; may be empty
    bool encounterOver = false;
    Ref<PopupView> encounterStartPopup;
    Ref<PopupView> powerupSpinWheelPopup;
    Ref<PopupView> powerupSelectPopup;
    bool showPowerupSelect = false;
    int linearProgressionMaxLevel = 0;
    bool playerMoved = false;
    bool preventOpponentNextMovement = false;

    // ---- Helpers ---------------------------------------------------------------------------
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
    // A record that names no scene is refused with an error (see BackdropScene.h).
    void LoadBackdrop(const SceneRecord& record);
    // The next bonus stage has a backdrop to be played in.
    bool HasBonusBackdrop() const;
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
