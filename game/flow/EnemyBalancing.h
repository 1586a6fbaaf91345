#pragma once
// Enemy strength: a budget that grows with the level, spent level by level along
// the player's own upgrade price curves, plus boss and growth additions, and the
// sharing of fire among several enemies of one encounter.
//
// Arithmetic is the game's own: single precision, integer divisions truncating
// toward zero, roundings to whole numbers to the nearest with halves to even, and
// "adds x %" meaning value + trunc(x * value).

#include <functional>

#include "game/flow/EnemyBalancingInput.h"
#include "game/flow/EnemyBalancingResult.h"
#include "game/flow/EnemyBalancingShare.h"

namespace duel {

// Which budget formula applies: the first balancing switch that is on.
enum class EnemyBudgetFormula { Basic, Adjusted, AdjustedV2 };

EnemyBudgetFormula EnemyBudgetFormulaFor(bool adjustedBalancing, bool adjustedBalancingV2);

// l := N - D + 1: the level counted from the first level after the dummy levels.
int EnemyBalancingLevel(int currentLevel, int dummyLevelCount);

// Growth g: 0 at l <= 0 rising linearly to 0.05 at l >= 15.
float EnemyGrowth(int balancingLevel);

// Boss addition f: 0.75 with ImprovedBosses, else 0.1.
float EnemyBossFactor(bool improvedBosses);

// The budget B for level N (l = N - D + 1, L levels between boss battles; L below 0
// counts as 0):
//   Basic:      20 (l div (L+1)) + 10 (l - (N div (L+1)))
//   Adjusted:   300 (l div (L+2)) + 20 (l div (L+1)) + 10 (l - (N div (L+1)))
//   AdjustedV2: 150 l + 10 L l + 20 l + 10 D, and 0 in a dummy level
// B may be negative (early levels of the basic formulas); it then buys nothing.
float EnemyBudget(EnemyBudgetFormula formula, int currentLevel, int dummyLevelCount,
                  int levelsBetweenBossBattles, bool dummyLevel);

// The split of B at s in [-0.1, 0.1]: (0.5 + s) B for health, (0.5 - s) B for power.
float EnemyHealthBudget(float budget, float split);
float EnemyPowerBudget(float budget, float split);

// The upgrade level a budget buys: from level 1, pay price(level) and go up while
// money is left (a purchase may overdraw the rest). A budget that would reach
// maxLevel gives level 1, not the maximum. Calls price for levels 1, 2, ... only.
int UpgradeLevelBoughtWithBudget(float budget, int maxLevel,
                                 const std::function<float(int level)>& price);

// The mirror variant: the player's level plus a draw in [-1, 1] rounded half to
// even (so 0.5 and -0.5 both add nothing).
int MirroredUpgradeLevel(int playerLevel, float draw);

// value + trunc(share * value), the product in single precision.
float AddTruncatedShare(float value, float share);
// The same for whole health points; saturates at the ends of int.
int AddTruncatedShare(int value, float share);

// The whole computation of one enemy's maximum health and base damage:
// budget, split, levels bought (or mirrored with AdjustedBalancingV3), values at
// those levels (health rounded to a whole number), the boss addition in a boss
// battle, and the growth addition unless AdjustedBalancingV3 is on.
EnemyBalancingResult BalanceEnemy(const EnemyBalancingInput& input);

// n active, alive enemies in an encounter: each waits n times as long between
// shots (1 below two enemies) and deals 1/n of its damage, so together they fire
// about as often and hit as hard as one. n <= 0 gives the neutral share.
EnemyBalancingShare ShareAmongEnemies(int activeAliveEnemies);

}  // namespace duel
