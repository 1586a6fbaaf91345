// GameManager: creation, enabling, the first frame and the per-frame time scale.

#include "game/flow/GameManager.h"

#include "game/data/ABTestManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SavedPrefs.h"
#include "platform/sdk/TesselKit.h"

namespace duel {

namespace {
// The physics step at time scale 1, seconds; slow motion shortens it in proportion.
constexpr float kFixedStepAtFullSpeed = 0.02f;
constexpr int kTargetFrameRate = 60;
}  // namespace

GameManager::GameManager() = default;
// Defined here, where PrefsStore is a complete type, because destroying the unique_ptr ownPrefs_
// requires it.
GameManager::~GameManager() = default;

// A store set on this object goes first, then the world's saved one. Only without both is an own
// store created, on first use, and kept for later calls.
PrefsStore& GameManager::Prefs() {
    if (prefs_) return *prefs_;
    if (const SavedPrefs* saved = world().TryGet<SavedPrefs>(); saved && saved->store)
        return *saved->store;
    if (!ownPrefs_) ownPrefs_ = std::make_unique<PrefsStore>();
    return *ownPrefs_;
}

void GameManager::Awake() {
    world().time().SetTargetFrameRate(kTargetFrameRate);
    ComputeLinearProgression();
}

// The callbacks capture `this`, so each connection made here must be dropped in OnDisable.
void GameManager::OnEnable() {
    messageConnection_ =
        world().Get<EventBus>().Subscribe([this](const EventMessage& m) { OnMessage(m); });
    sceneLoadedConnection_ = world().scenes().sceneLoaded.Connect(
        [this](Scene& s, LoadSceneMode mode) { OnBackdropSceneLoaded(s, mode); });
    sceneUnloadedConnection_ =
        world().scenes().sceneUnloaded.Connect([this](Scene& s) { OnBackdropSceneUnloaded(s); });
}

void GameManager::OnDisable() {
    messageConnection_.Disconnect();
    sceneLoadedConnection_.Disconnect();
    sceneUnloadedConnection_.Disconnect();
}

void GameManager::Start() {
    defaultCameraTarget = world().FindWithTag("DefaultCameraTarget");
    cameraTarget = world().FindWithTag("CameraTarget");
    visitedBackdropIndexes.clear();
    // Read before the weapon is set and before the onboarding state decides about the banner.
    ReadPlayerData();
    SetPlayerWeapon();
    SetCurrentStage(0);
    WatchAdsOnboardingForBanner();
    // A countdown assigned beforehand is kept; the lookup only fills an empty field.
    if (!countdown) countdown = gameObject().GetComponent<GameManagerCountdown>();
    otherEnemyShooters.clear();
    // The three popups have not been shown yet: hiding them does nothing.
    ShowEncounterStartPopup(false);
    ShowPowerupSpinWheelPopup(false);
    ShowPowerupSelectPopup(false);
}

void GameManager::WatchAdsOnboardingForBanner() {
    if (!isOnAdsOnboarding.Value()) {
        TesselKit::ShowBanner();
        return;
    }
    // The callback ignores changes that leave onboarding on. At the first change to off it
    // disconnects itself, so the banner is asked for once.
    onboardingConnection_ = isOnAdsOnboarding.OnChanged([this](const bool& onboarding) {
        if (onboarding) return;
        onboardingConnection_.Disconnect();
        TesselKit::ShowBanner();
    });
}

// Slow motion has to go through currentTimeScale, since a scale set directly on the clock is
// overwritten here on the next frame. At 0.25 the step is 0.005, which keeps 50 physics steps per
// real second.
void GameManager::Update() {
    world().time().SetTimeScale(currentTimeScale);
    world().time().SetFixedDeltaTime(currentTimeScale * kFixedStepAtFullSpeed);
}

}  // namespace duel
