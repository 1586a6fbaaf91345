#pragma once
// The stage list of a level and the queries over it and over level numbers.
//
// A level is an ordered list of stages, indexed from 0 by the current stage; each
// stage is a regular-enemy, boss-enemy or bonus stage. The level controller keeps
// the three StageType assets (icons on the progress bar) and maps each StageKind
// to its asset; these functions know only the kinds.

#include <optional>
#include <span>
#include <vector>

namespace duel {

enum class StageKind { Regular, Boss, Bonus };

// The stages of a level, built when its backdrop scene has loaded:
// - a dummy level, or a scene without an encounter controller
//   (`opponentEncounters` empty): one regular stage, and nothing else;
// - otherwise n opponent encounters give n - 1 regular stages and a boss stage,
//   followed by a bonus stage when `bonusStages` (either bonus switch) is on.
// A controller with no opponent encounters (n <= 0) counts as no controller: one
// regular stage, so the level always has a stage to play.
std::vector<StageKind> DetermineLevelStages(bool dummyLevel, std::optional<int> opponentEncounters,
                                            bool bonusStages);

// Whether stages[currentStage] is of `kind`; false when currentStage lies
// outside the list.
bool IsStageOfKind(std::span<const StageKind> stages, int currentStage, StageKind kind);
bool IsRegularEnemyStage(std::span<const StageKind> stages, int currentStage);
bool IsBossEnemyStage(std::span<const StageKind> stages, int currentStage);
bool IsBonusStage(std::span<const StageKind> stages, int currentStage);

// The number of stages equals currentStage + 1.
bool IsLastLevelStage(std::span<const StageKind> stages, int currentStage);

// Several enemies per stage: the MultipleEnemiesPerStage switch is on and the level
// is above `multipleEnemyLevelBarrier` (the barrier level itself has one enemy).
bool IsMultipleEnemyStage(bool multipleEnemiesPerStage, int currentLevel,
                          int multipleEnemyLevelBarrier);

// Whether `level` is one of `dummyLevels`; a negative `level` stands for `currentLevel`.
bool IsDummyLevel(int level, int currentLevel, std::span<const int> dummyLevels);

}  // namespace duel
