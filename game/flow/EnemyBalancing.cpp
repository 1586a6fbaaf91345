/*
 * Works out one enemy's maximum health and base damage from the level, the balancing switches and
 * the player's upgrade curves. BalanceEnemy runs the whole chain: a budget is computed and split
 * in two, each part buys an upgrade level, the value curves turn those levels into numbers, and
 * boss and growth shares are added on top. One switch replaces the buying with levels copied from
 * the player. No state is kept between calls; the only outside influences are the callbacks in the
 * input.
 */
#include "game/flow/EnemyBalancing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"

namespace duel {
namespace {

int SaturateToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Without a random source the middle of the range is used: a split of 0 halves the budget evenly,
// and a mirrored level equals the player's.
float Draw(const EnemyBalancingInput& input, float min, float max) {
    return input.randomRange ? input.randomRange(min, max) : 0.5f * (min + max);
}

int LevelFor(const EnemyBalancingUpgrade& upgrade, float budget, const char* name) {
    if (!upgrade.price) {
        log::Error("Enemy balancing: the {} upgrade has no price curve; the enemy gets level 1.",
                   name);
        return 1;
    }
    return UpgradeLevelBoughtWithBudget(budget, upgrade.maxLevel, upgrade.price);
}

float ValueAt(const EnemyBalancingUpgrade& upgrade, int level, const char* name) {
    if (!upgrade.value) {
        log::Error("Enemy balancing: the {} upgrade has no value curve; the enemy gets 0.", name);
        return 0.0f;
    }
    return upgrade.value(level);
}

}  // namespace

EnemyBudgetFormula EnemyBudgetFormulaFor(bool adjustedBalancing, bool adjustedBalancingV2) {
    if (adjustedBalancing) return EnemyBudgetFormula::Adjusted;
    if (adjustedBalancingV2) return EnemyBudgetFormula::AdjustedV2;
    return EnemyBudgetFormula::Basic;
}

int EnemyBalancingLevel(int currentLevel, int dummyLevelCount) {
    // With three dummy levels, level 3 gives 1 and level 2 gives 0. The sum is done in 64 bits and
    // then held to the range of int, so extreme inputs cannot wrap around.
    return SaturateToInt(std::int64_t{currentLevel} - dummyLevelCount + 1);
}

float EnemyGrowth(int balancingLevel) {
    // Level 6 gives 6 / 15 = 0.4 and so a growth of 0.02.
    const float t = std::clamp(static_cast<float>(balancingLevel) / 15.0f, 0.0f, 1.0f);
    return 0.05f * t;
}

float EnemyBossFactor(bool improvedBosses) {
    return improvedBosses ? 0.75f : 0.1f;
}

float EnemyBudget(EnemyBudgetFormula formula, int currentLevel, int dummyLevelCount,
                  int levelsBetweenBossBattles, bool dummyLevel) {
    // A negative gap between boss cycles means nothing and -1 or -2 would divide
    // by zero below.
    const std::int64_t L = std::max(levelsBetweenBossBattles, 0);
    const std::int64_t N = currentLevel;
    const std::int64_t D = dummyLevelCount;
    const std::int64_t l = N - D + 1;
    // The formulas are whole numbers throughout, so their ceiling is themselves;
    // 64-bit keeps absurd level numbers from overflowing. `/` truncates toward zero.
    std::int64_t b = 0;
    // For N = 10, D = 3 and L = 2, l is 8. Adjusted gives 300 * 2 + 20 * 2 + 10 * (8 - 3) = 690,
    // Basic gives 90 and AdjustedV2 gives 1200 + 160 + 160 + 30 = 1550.
    switch (formula) {
        case EnemyBudgetFormula::Adjusted:
            b = 300 * (l / (L + 2)) + 20 * (l / (L + 1)) + 10 * (l - N / (L + 1));
            break;
        case EnemyBudgetFormula::AdjustedV2:
            b = dummyLevel ? 0 : 150 * l + 10 * L * l + 20 * l + 10 * D;
            break;
        case EnemyBudgetFormula::Basic:
            b = 20 * (l / (L + 1)) + 10 * (l - N / (L + 1));
            break;
    }
    return static_cast<float>(b);
}

float EnemyHealthBudget(float budget, float split) {
    // Together with the power part this makes up the whole budget: 690 at a split of 0.1 gives 414
    // for health and 276 for power.
    return (0.5f + split) * budget;
}

float EnemyPowerBudget(float budget, float split) {
    return (0.5f - split) * budget;
}

int UpgradeLevelBoughtWithBudget(float budget, int maxLevel,
                                 const std::function<float(int level)>& price) {
    // With a budget of 250 and a price of 100 at each level, the money goes 150, 50, -50 and the
    // result is level 4; with maxLevel 4 the same budget gives level 1. The level rises on each
    // pass, so the loop ends at maxLevel even if the prices are zero.
    int level = 1;
    for (;;) {
        // The maximum is checked before the money: reaching it resets to level 1.
        if (level >= maxLevel) return 1;
        if (budget <= 0.0f) return level;
        budget -= price(level);
        ++level;
    }
}

int MirroredUpgradeLevel(int playerLevel, float draw) {
    return SaturateToInt(std::int64_t{playerLevel} + RoundToInt(draw));
}

float AddTruncatedShare(float value, float share) {
    // Only whole points are added: a share of 0.1 turns 57 into 62, and leaves 8 unchanged because
    // 0.8 is cut to 0.
    return value + std::trunc(share * value);
}

int AddTruncatedShare(int value, float share) {
    // The upper bound of the clamp below is the largest float that still fits an int; the next one
    // up is already 2^31.
    const float added = std::trunc(share * static_cast<float>(value));
    // |share| <= 1 in every use, so `added` fits an int; the sum may not.
    const auto addedInt =
        static_cast<std::int64_t>(std::clamp(added, -2147483648.0f, 2147483520.0f));
    return SaturateToInt(std::int64_t{value} + addedInt);
}

EnemyBalancingResult BalanceEnemy(const EnemyBalancingInput& input) {
    EnemyBalancingResult result;
    const int l = EnemyBalancingLevel(input.currentLevel, input.dummyLevelCount);
    const float growth = EnemyGrowth(l);
    // Drawn first and in every mode, so a seeded random source gives the same split whether or not
    // the mirror variant makes its two further draws.
    result.split = Draw(input, -0.1f, 0.1f);
    const float bossFactor = EnemyBossFactor(input.improvedBosses);

    const EnemyBudgetFormula formula =
        EnemyBudgetFormulaFor(input.adjustedBalancing, input.adjustedBalancingV2);
    result.budget = EnemyBudget(formula, input.currentLevel, input.dummyLevelCount,
                                input.levelsBetweenBossBattles, input.dummyLevel);

    if (input.adjustedBalancingV3) {
        // The enemy mirrors the player's own levels within one level either way;
        // the budget is dropped (buying with it would change nothing, so it is skipped).
        const float healthDraw = Draw(input, -1.0f, 1.0f);
        const float powerDraw = Draw(input, -1.0f, 1.0f);
        result.healthLevel = MirroredUpgradeLevel(input.health.currentLevel, healthDraw);
        result.powerLevel = MirroredUpgradeLevel(input.power.currentLevel, powerDraw);
    } else {
        result.healthLevel =
            LevelFor(input.health, EnemyHealthBudget(result.budget, result.split), "health");
        result.powerLevel =
            LevelFor(input.power, EnemyPowerBudget(result.budget, result.split), "power");
    }

    int health = RoundToInt(ValueAt(input.health, result.healthLevel, "health"));
    float power = ValueAt(input.power, result.powerLevel, "power");
    // The boss share comes before growth, so growth also applies to the boss's extra. With a
    // factor of 0.1 and a growth of 0.02, a health of 100 becomes 110 and then 112, as 2.2 is cut
    // to 2.
    if (input.bossBattle) {
        power = AddTruncatedShare(power, bossFactor);
        health = AddTruncatedShare(health, bossFactor);
    }
    if (!input.adjustedBalancingV3) {
        power = AddTruncatedShare(power, growth);
        health = AddTruncatedShare(health, growth);
    }
    result.maxHealth = static_cast<float>(health);
    result.baseDamage = power;
    return result;
}

EnemyBalancingShare ShareAmongEnemies(int activeAliveEnemies) {
    // Also covers zero and negative counts, so the division below never meets 0.
    if (activeAliveEnemies < 2) return {};
    const auto n = static_cast<float>(activeAliveEnemies);
    return {n, 1.0f / n};
}

}  // namespace duel
