/*
 * Lays out the enemy balancing as rows, two per level. BuildBalanceReport walks the levels, Row
 * sets up the game's balancing input for one level and stage, and Outcome runs BalanceEnemy on it
 * once for each of the three fixed draws. Nothing is kept between rows, so each depends only on
 * the report input, its level and its stage.
 */
#include "game/tools/BalanceReport.h"

#include <algorithm>
#include <cstdint>

#include "game/flow/EnemyBalancing.h"
#include "platform/math/Scalar.h"

namespace duel {
namespace {

bool IsDummy(const std::vector<int>& dummyLevels, int level) {
    return std::find(dummyLevels.begin(), dummyLevels.end(), level) != dummyLevels.end();
}

// Calling an empty std::function throws, so a curve that was not set gives 0 here.
float ValueOrZero(const EnemyBalancingUpgrade& upgrade, int level) {
    return upgrade.value ? upgrade.value(level) : 0.0f;
}

// `game` is taken by value, so the fixed draws set here do not reach the caller's copy, which Row
// reuses for the next outcome.
BalanceSplitOutcome Outcome(const BalanceReportInput& input, EnemyBalancingInput game, float split,
                            float mirrorDraw) {
    // The game draws the split from [-0.1, 0.1] and, with the mirror balancing,
    // each mirror draw from [-1, 1]; the report pins every draw by its range.
    game.randomRange = [split, mirrorDraw](float, float max) {
        // A split is asked for with a maximum of 0.1 and a mirror draw with 1, so 0.5 tells them
        // apart. A new random draw in BalanceEnemy would also be answered by this test.
        return max > 0.5f ? mirrorDraw : split;
    };
    const EnemyBalancingResult result = BalanceEnemy(game);

    BalanceSplitOutcome out;
    out.split = split;
    out.mirrorDraw = mirrorDraw;
    // The shares are worked out again from the result's budget. With B = 100 and s = 0.1, health
    // gets 60 and power 40.
    out.healthBudget = EnemyHealthBudget(result.budget, split);
    out.powerBudget = EnemyPowerBudget(result.budget, split);
    out.healthLevel = result.healthLevel;
    out.powerLevel = result.powerLevel;
    out.healthAtLevel =
        static_cast<float>(RoundToInt(ValueOrZero(input.health, result.healthLevel)));
    out.powerAtLevel = ValueOrZero(input.power, result.powerLevel);
    out.health = result.maxHealth;
    out.power = result.baseDamage;
    return out;
}

BalanceRow Row(const BalanceReportInput& input, int level, BalanceStage stage) {
    EnemyBalancingInput game;
    game.currentLevel = level;
    // D counts the whole list, including dummy levels above this one.
    game.dummyLevelCount = static_cast<int>(input.dummyLevels.size());
    game.levelsBetweenBossBattles = input.levelsBetweenBossBattles;
    game.dummyLevel = IsDummy(input.dummyLevels, level);
    game.bossBattle = stage == BalanceStage::Boss;
    game.adjustedBalancing = input.adjustedBalancing;
    game.adjustedBalancingV2 = input.adjustedBalancingV2;
    game.adjustedBalancingV3 = input.adjustedBalancingV3;
    game.improvedBosses = input.improvedBosses;
    game.health = input.health;
    game.power = input.power;
    // Only the copies in `game` change, so the saved player levels in the input stay intact for
    // the other rows.
    if (input.playerLevelsFollowTheLevel) {
        game.health.currentLevel = level;
        game.power.currentLevel = level;
    }

    BalanceRow row;
    row.level = level;
    row.stage = stage;
    row.dummyLevel = game.dummyLevel;
    row.D = game.dummyLevelCount;
    row.L = input.levelsBetweenBossBattles;
    row.l = EnemyBalancingLevel(level, row.D);
    row.growth = EnemyGrowth(row.l);
    row.bossFactor = game.bossBattle ? EnemyBossFactor(input.improvedBosses) : 0.0f;
    row.budget =
        EnemyBudget(EnemyBudgetFormulaFor(input.adjustedBalancing, input.adjustedBalancingV2),
                    level, row.D, row.L, game.dummyLevel);
    for (std::size_t i = 0; i < row.outcomes.size(); ++i) {
        row.outcomes[i] = Outcome(input, game, kBalanceSplits[i], kBalanceMirrorDraws[i]);
    }
    // Rounded like healthAtLevel, so that the two can be compared directly; power is left
    // unrounded in both places.
    row.playerHealth = static_cast<float>(RoundToInt(ValueOrZero(input.health, level)));
    row.playerPower = ValueOrZero(input.power, level);
    return row;
}

}  // namespace

std::vector<BalanceRow> BuildBalanceReport(const BalanceReportInput& input) {
    std::vector<BalanceRow> rows;
    if (input.toLevel < input.fromLevel) return rows;
    // The subtraction is done in 64 bits because the span of two ints may not fit in an int.
    // Levels 1 to 100 reserve 200 rows.
    rows.reserve(2 * static_cast<std::size_t>(std::int64_t{input.toLevel} - input.fromLevel + 1));
    for (int level = input.fromLevel;; ++level) {
        rows.push_back(Row(input, level, BalanceStage::Regular));
        rows.push_back(Row(input, level, BalanceStage::Boss));
        if (level == input.toLevel) break;  // not `level <= toLevel`: toLevel may be INT_MAX
    }
    return rows;
}

const char* BalanceStageName(BalanceStage stage) {
    return stage == BalanceStage::Boss ? "boss" : "regular";
}

}  // namespace duel
