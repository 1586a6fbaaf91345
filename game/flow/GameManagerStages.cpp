// GameManager: the stage list of a level, the queries over it, the advance to the
// next stage or level, and the stored indexes.

#include <algorithm>

#include "game/data/ABTestManager.h"
#include "game/economy/SavedTogether.h"
#include "game/flow/BackdropChoice.h"
#include "game/flow/BackdropScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelNumber.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"

namespace duel {

// The choice follows the current level, so the same index can mean another environment once the
// level number changes.
const std::vector<const EnvironmentData*>& GameManager::environmentDataListToUse() const {
    return IsDummyLevel(CurrentLevel()) ? dummyLevels : defaultLevels;
}

const StageType* GameManager::StageTypeOf(StageKind kind) const {
    switch (kind) {
        case StageKind::Regular:
            return regularEnemyStageType;
        case StageKind::Boss:
            return bossEnemyStageType;
        case StageKind::Bonus:
            return bonusStageType;
    }
    return nullptr;
}

std::vector<StageKind> GameManager::StageKinds() const {
    // Kinds are told apart by the identity of their assets; a stage whose asset is
    // none of the three (or is missing) matches no kind.
    std::vector<StageKind> kinds;
    for (const StageType* type : CurrentLevelStages().stages) {
        if (type != nullptr && type == regularEnemyStageType)
            kinds.push_back(StageKind::Regular);
        else if (type != nullptr && type == bossEnemyStageType)
            kinds.push_back(StageKind::Boss);
        else if (type != nullptr && type == bonusStageType)
            kinds.push_back(StageKind::Bonus);
        else
            kinds.push_back(static_cast<StageKind>(-1));
    }
    return kinds;
}

void GameManager::DetermineLevelStages() {
    std::optional<int> encounters;
    if (encounterController) encounters = encounterController->OpponentEncounterCount();
    // A bonus stage needs a backdrop to be played in; without one (the environment may
    // have none) the level ends with its boss, as a level without bonus stages does.
    const bool bonusStages = ABTestManager::BonusStages() && HasBonusBackdrop();
    LevelStages stages;
    for (StageKind kind :
         duel::DetermineLevelStages(IsDummyLevel(CurrentLevel()), encounters, bonusStages)) {
        stages.stages.push_back(StageTypeOf(kind));
    }
    SetCurrentLevelStages(std::move(stages));
}

bool GameManager::IsRegularEnemyStage() const {
    return duel::IsRegularEnemyStage(StageKinds(), CurrentStage());
}
bool GameManager::IsBossEnemyStage() const {
    return duel::IsBossEnemyStage(StageKinds(), CurrentStage());
}
bool GameManager::IsBonusStage() const {
    return duel::IsBonusStage(StageKinds(), CurrentStage());
}

bool GameManager::IsLastLevelStage() const {
    return duel::IsLastLevelStage(StageKinds(), CurrentStage());
}

bool GameManager::IsMultipleEnemyStage() const {
    // Without level rules the barrier passed on is 0.
    return duel::IsMultipleEnemyStage(ABTestManager::MultipleEnemiesPerStage, CurrentLevel(),
                                      levelRules ? levelRules->multipleEnemyLevelBarrier : 0);
}

bool GameManager::IsDummyLevel(int level) const {
    // Used when there are no level rules: an empty list, so no level is listed as a dummy.
    static const std::vector<int> kNone;
    return duel::IsDummyLevel(level, CurrentLevel(), levelRules ? levelRules->dummyLevels : kNone);
}

bool GameManager::OnEncounterPath() const {
    return ABTestManager::Transition && !IsDummyLevel(CurrentLevel()) && !IsBonusStage() &&
           encounterController;
}

void GameManager::NextStage() {
    // The stage moves first because the checks below ask about the current stage, which must
    // already be the new one. Entering a bonus stage leaves the encounter where it is.
    SetCurrentStage(CurrentStage() + 1);
    if ((IsBossEnemyStage() || IsRegularEnemyStage()) && encounterController) {
        encounterController->NextEncounter();
        if (transitionVirtualCamera && playerShooter) {
            transitionVirtualCamera->lookAt = &playerShooter->transform();
            transitionVirtualCamera->follow = &playerShooter->transform();
        }
        if (transitionVirtualCamera) transitionVirtualCamera->gameObject().SetActive(true);
    }
}

void GameManager::NextLevel() {
    // The dummy test is for the level just finished, before the number moves on.
    const bool wasDummy = IsDummyLevel(CurrentLevel());
    const auto& environments = environmentDataListToUse();
    if (!ABTestManager::NextEnvAfterVisitingAllBackdrops) {
        const bool atLast = environmentIndex >= static_cast<int>(environments.size()) - 1;
        environmentIndex = atLast ? 0 : environmentIndex + 1;
        visitedBackdropIndexes.clear();
    }
    const bool lastFaction = factionIndex >= static_cast<int>(factionData.size()) - 1;
    factionIndex = (wasDummy || lastFaction) ? 0 : factionIndex + 1;
    // The level's reward is the player's once its number moves on: it is owed in the same
    // file write, and the level-end screen's claim clears it as it pays (a program killed
    // on that screen pays it at the next start, PayUnclaimedReward).
    // The backdrop and faction indexes go in the same write, so that a kill after it
    // does not pair the new level with the old level's backdrop.
    StageForNextSave(unclaimedReward, endOfLevelReward.Value().amount.Value());
    StagePlayerData();
    SetCurrentLevel(NextLevelNumber(CurrentLevel()));
    ConfirmSaved(unclaimedReward);
    levelIndex = LevelIndexOf(CurrentLevel());
    SetCurrentStage(0);
}

void GameManager::ReadPlayerData() {
    PrefsStore& prefs = Prefs();
    levelIndex = LevelIndexOf(CurrentLevel());
    // A negative index or one of another kind is damage (the file is kept aside); one
    // past its list is not: the list may have been shortened since, and it starts over.
    const PrefsRange index{0, {}};
    const auto stored = [&](std::string_view key) { return prefs.ReadInt(key, index).value_or(0); };
    environmentIndex =
        StoredIndexOrZero(stored(kEnvironmentIndexKey), environmentDataListToUse().size());
    factionIndex = StoredIndexOrZero(stored(kFactionIndexKey), factionData.size());
    if (ABTestManager::NextEnvAfterVisitingAllBackdrops) {
        bonusStageBackdropIndex =
            StoredIndexOrZero(stored(kBonusStageBackdropIndexKey), bonusStageBackdrops.size());
    }
}

void GameManager::StagePlayerData() {
    PrefsStore& prefs = Prefs();
    prefs.SetInt(kEnvironmentIndexKey, environmentIndex);
    prefs.SetInt(kFactionIndexKey, factionIndex);
    if (ABTestManager::NextEnvAfterVisitingAllBackdrops)
        prefs.SetInt(kBonusStageBackdropIndexKey, bonusStageBackdropIndex);
}

void GameManager::WritePlayerData() {
    StagePlayerData();
    Prefs().Flush();
}

}  // namespace duel
