// GameManager: the backdrop scenes. Choosing the next one, unloading the current
// one and loading the next additively, and wiring a loaded scene into the level.

#include "game/data/ABTestManager.h"
#include "game/flow/BackdropChoice.h"
#include "game/flow/BackdropScene.h"
#include "game/flow/EncounterController.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelNumber.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace duel {

namespace {

// Per environment, the levelBarrier of each regular backdrop, in order.
std::vector<std::vector<int>> Barriers(const std::vector<const EnvironmentData*>& environments) {
    std::vector<std::vector<int>> out;
    out.reserve(environments.size());
    for (const EnvironmentData* e : environments) {
        // The list is added before the null check, so a missing environment still takes up a slot
        // and the outer index keeps matching environmentDataListToUse(). For {A, null, B} the
        // result has three lists, the middle one empty, and B stays at index 2.
        std::vector<int>& barriers = out.emplace_back();
        if (!e) continue;
        for (const RegularBackdrops& b : e->regularBackdrops) barriers.push_back(b.levelBarrier);
    }
    return out;
}

constexpr float kGameLoadedDelay = 0.4f;

}  // namespace

void GameManager::ComputeLinearProgression() {
    const std::vector<std::vector<int>> barriers = Barriers(environmentDataListToUse());
    // Without levelRules both the dummy level count and the boss spacing go in as 0, the same
    // fallback SetRandomEnvironmentBackdropScene uses. The result is stored because each later
    // backdrop choice reads it from the member.
    linearProgressionMaxLevel = ComputeLinearProgressionMaxLevel(
        ABTestManager::LinearLevelProgression,
        levelRules ? static_cast<int>(levelRules->dummyLevels.size()) : 0, barriers,
        levelRules ? levelRules->levelsBetweenBossBattles : 0);
}

// Works in two passes when a backdrop is present: the first call only starts the unload and
// returns, and OnBackdropSceneUnloaded calls again once the scene is gone. The second pass chooses
// and loads. The changeBackdrop given to the first call is not kept; the second one gets wonLast.
void GameManager::SetRandomEnvironmentBackdropScene(bool changeBackdrop) {
    if (Scene* loaded = currentBackdropScene.Get()) {
        // The unload notification comes back here to load the next one.
        world().scenes().UnloadSceneAsync(*loaded);
        return;
    }
    // levelIndex follows the level number, also when that was written from outside.
    levelIndex = LevelIndexOf(CurrentLevel());
    const auto& environments = environmentDataListToUse();
    const std::vector<std::vector<int>> barriers = Barriers(environments);
    const SceneRecord test = testScene.Value();
    // A test record counts as set when it is held through a variable or names a scene. It must
    // also have isSceneEnabled to take part in the choice, and HasBonusBackdrop applies the same
    // two conditions.
    const bool testSet = testScene.HoldsVar() || !test.sceneName.empty();

    BackdropChoiceInput input;
    input.environments = barriers;
    input.bonusStageBackdropCount = static_cast<int>(bonusStageBackdrops.size());
    input.level = CurrentLevel();
    input.dummyLevelCount = levelRules ? static_cast<int>(levelRules->dummyLevels.size()) : 0;
    input.levelsBetweenBossBattles = levelRules ? levelRules->levelsBetweenBossBattles : 0;
    input.linearProgressionMaxLevel = linearProgressionMaxLevel;
    input.changeBackdrop = changeBackdrop;
    input.testSceneEnabled = testSet && test.isSceneEnabled;
    input.dummyLevel = IsDummyLevel(CurrentLevel());
    input.bossStage = IsBossEnemyStage();
    input.bonusStage = IsBonusStage();
    input.linearLevelProgression = ABTestManager::LinearLevelProgression;
    input.nextEnvAfterVisitingAllBackdrops = ABTestManager::NextEnvAfterVisitingAllBackdrops;
    input.randomIndex = [this](int count) { return world().random().Range(0, count); };

    BackdropChoiceState state;
    // The choice works on a copy of the four progress members, and the new values are copied back
    // below. A field added to BackdropChoiceState has to be handled in both places, or its
    // progress is lost between calls.
    state.environmentIndex = environmentIndex;
    state.backdropIndex = backdropIndex;
    state.visitedBackdropIndexes = visitedBackdropIndexes;
    state.bonusStageBackdropIndex = bonusStageBackdropIndex;

    const BackdropChoice choice = ChooseBackdrop(input, std::move(state));
    environmentIndex = choice.state.environmentIndex;
    backdropIndex = choice.state.backdropIndex;
    visitedBackdropIndexes = choice.state.visitedBackdropIndexes;
    bonusStageBackdropIndex = choice.state.bonusStageBackdropIndex;

    // Turns an index outside the list into null, so the cases below need only one check. With
    // three environments, -1 and 3 both give null, and a null entry within the list gives the same
    // result.
    auto environment = [&](int index) -> const EnvironmentData* {
        return index >= 0 && index < static_cast<int>(environments.size())
                   ? environments[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    switch (choice.source) {
        case BackdropChoice::Source::None:
            // Nothing is loaded here, but the progress members above have already taken the state
            // that came back with the choice.
            return;
        case BackdropChoice::Source::TestScene:
            LoadBackdrop(test);
            return;
        case BackdropChoice::Source::Regular: {
            const EnvironmentData* e = environment(choice.environmentIndex);
            // The sign is tested before the cast to std::size_t, because -1 would turn into a huge
            // unsigned index. An index that doesn't fit the environment's list loads nothing.
            if (e && choice.backdropIndex >= 0 &&
                choice.backdropIndex < static_cast<int>(e->regularBackdrops.size())) {
                LoadBackdrop(e->regularBackdrops[static_cast<std::size_t>(choice.backdropIndex)]
                                 .backdropScene.Value());
            }
            return;
        }
        case BackdropChoice::Source::EnvironmentBonus:
            if (const EnvironmentData* e = environment(choice.environmentIndex))
                LoadBackdrop(e->bonusBackdropScene.Value());
            return;
        case BackdropChoice::Source::SharedBonus:
            if (choice.bonusBackdropIndex >= 0 &&
                choice.bonusBackdropIndex < static_cast<int>(bonusStageBackdrops.size())) {
                LoadBackdrop(
                    bonusStageBackdrops[static_cast<std::size_t>(choice.bonusBackdropIndex)]
                        .Value());
            }
            return;
    }
}

// Answers without drawing a random number or changing any progress, so it can be asked at any time
// before the real choice. An enabled test scene settles it first; otherwise the A/B flag picks
// between the shared list and the current environment's own bonus scene.
bool GameManager::HasBonusBackdrop() const {
    const SceneRecord test = testScene.Value();
    if ((testScene.HoldsVar() || !test.sceneName.empty()) && test.isSceneEnabled) return true;
    // The record the next bonus choice takes (ChooseBackdrop reads an index out of range as 0).
    if (ABTestManager::NextEnvAfterVisitingAllBackdrops) {
        if (bonusStageBackdrops.empty()) return false;
        // The empty list has to be ruled out first, since the fallback index 0 would not exist in
        // it. With four backdrops a stored 2 stays 2, while a stored 7 becomes 0.
        const int next = StoredIndexOrZero(bonusStageBackdropIndex, bonusStageBackdrops.size());
        return NamesBackdropScene(bonusStageBackdrops[static_cast<std::size_t>(next)].Value());
    }
    const auto& environments = environmentDataListToUse();
    if (environments.empty()) return false;
    const int index = StoredIndexOrZero(environmentIndex, environments.size());
    const EnvironmentData* environment = environments[static_cast<std::size_t>(index)];
    return environment && NamesBackdropScene(environment->bonusBackdropScene.Value());
}

void GameManager::LoadBackdrop(const SceneRecord& record) {
    if (!NamesBackdropScene(record)) {
        log::Error("Level {} stage {}: the backdrop chosen names no scene; nothing is loaded",
                   CurrentLevel(), CurrentStage());
        return;
    }
    world().scenes().LoadSceneAsync(record.sceneIndex, LoadSceneMode::Additive);
}

void GameManager::OnBackdropSceneUnloaded(Scene& scene) {
    // Only the backdrop's own unload moves on to the next one; another scene going
    // away (a user-interface scene, say) must not start a second backdrop load.
    if (currentBackdropScene.Get() != &scene) return;
    // Cleared before the call below, which would otherwise find a current backdrop, ask for
    // another unload and return without choosing the next scene.
    currentBackdropScene.Reset();
    SetRandomEnvironmentBackdropScene(wonLast);
}

void GameManager::OnBackdropSceneLoaded(Scene& scene, LoadSceneMode mode) {
    if (mode != LoadSceneMode::Additive) return;
    // Set before any wiring, because RegisterEncounterListeners looks for the shop in this scene.
    currentBackdropScene = &scene;
    // Only the first root object is searched for encounters and spawn points, so a backdrop must
    // keep them under it. A scene with no roots skips the wiring and clears encounterController.
    Transform* root = scene.rootCount() > 0 ? &scene.GetRoot(0)->transform() : nullptr;
    if (root) {
        encounterController = root->gameObject().GetComponentInChildren<GameManagerEncounters>();
        // The walk of this backdrop's encounters is followed from here on.
        if (auto* encounters = root->gameObject().GetComponentInChildren<EncounterController>())
            AttachEncounters(encounters);
        if (!OnEncounterPath()) {
            playerSpawn = root->Find("PlayerSpawn");
            enemySpawn = root->Find("EnemySpawn");
            if ((IsBonusStage() || testNoEnemyShooter) && enemyShooter)
                enemyShooter->gameObject().SetActive(false);
        } else {
            // The encounters' own wiring (the walk's paths, the pool of extra enemies,
            // the first encounter) is the encounters' part; the main enemy fights again
            // after a bonus stage switched it off.
            if (enemyShooter) enemyShooter->gameObject().SetActive(true);
            WireEncounterScene();
        }
    } else {
        encounterController.Reset();
    }
    // Listeners are connected only after the scene has been wired, and the stage returns to 0
    // before the test below, which works out the level's stages only at stage 0.
    if (OnEncounterPath()) {
        RegisterEncounterListeners();
        SetCurrentStage(0);
    }
    if (CurrentStage() == 0) DetermineLevelStages();
    const bool enable = !testNoEnemyShooter && !IsBonusStage();
    for (const Ref<ShooterController>& other : otherEnemyShooters)
        EnableEnemyShooter(other.Get(), enable);
    SendDelayedEvent("GameLoaded", kGameLoadedDelay);
}

}  // namespace duel
