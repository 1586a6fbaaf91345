#include "game/flow/LevelStagesRules.h"

#include <algorithm>
#include <cstdint>

namespace duel {

std::vector<StageKind> DetermineLevelStages(bool dummyLevel, std::optional<int> opponentEncounters,
                                            bool bonusStages) {
    // An encounter controller without opponent encounters would leave a level with
    // no fight (or only a bonus stage), and every stage query would then look past
    // the list: such a scene is played as one fight at its spawn points.
    if (dummyLevel || !opponentEncounters || *opponentEncounters <= 0) return {StageKind::Regular};

    std::vector<StageKind> stages(static_cast<std::size_t>(*opponentEncounters),
                                  StageKind::Regular);
    stages.back() = StageKind::Boss;
    if (bonusStages) stages.push_back(StageKind::Bonus);
    return stages;
}

bool IsStageOfKind(std::span<const StageKind> stages, int currentStage, StageKind kind) {
    if (currentStage < 0 || static_cast<std::size_t>(currentStage) >= stages.size()) return false;
    return stages[static_cast<std::size_t>(currentStage)] == kind;
}

bool IsRegularEnemyStage(std::span<const StageKind> stages, int currentStage) {
    return IsStageOfKind(stages, currentStage, StageKind::Regular);
}

bool IsBossEnemyStage(std::span<const StageKind> stages, int currentStage) {
    return IsStageOfKind(stages, currentStage, StageKind::Boss);
}

bool IsBonusStage(std::span<const StageKind> stages, int currentStage) {
    return IsStageOfKind(stages, currentStage, StageKind::Bonus);
}

bool IsLastLevelStage(std::span<const StageKind> stages, int currentStage) {
    return static_cast<std::int64_t>(stages.size()) == static_cast<std::int64_t>(currentStage) + 1;
}

bool IsMultipleEnemyStage(bool multipleEnemiesPerStage, int currentLevel,
                          int multipleEnemyLevelBarrier) {
    return multipleEnemiesPerStage && currentLevel > multipleEnemyLevelBarrier;
}

bool IsDummyLevel(int level, int currentLevel, std::span<const int> dummyLevels) {
    const int asked = level < 0 ? currentLevel : level;
    return std::find(dummyLevels.begin(), dummyLevels.end(), asked) != dummyLevels.end();
}

}  // namespace duel
