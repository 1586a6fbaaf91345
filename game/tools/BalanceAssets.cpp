/*
 * Turns loaded assets and a cohort name into the input of the balance report.
 * SetBalanceSwitchesForCohort has to run first, because FillBalanceInputFromAssets reads the
 * adjusted balancing switches in the input to choose the power upgrade. The required assets are
 * looked up before the input is written, so a failed fill leaves it as it was. The stored curves
 * refer back to the upgrades in the asset database.
 */
#include "game/tools/BalanceAssets.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/data/ABTestManager.h"
#include "game/data/LevelRules.h"
#include "game/economy/Upgrade.h"
#include "platform/assets/AssetDatabase.h"

namespace duel {
namespace {

// The lambdas refer to the upgrade itself, not to a copy, so they work after the return only while
// the asset lives. The levels are read once here; prices and values are computed at each call.
EnemyBalancingUpgrade CurvesOf(const Upgrade& upgrade) {
    EnemyBalancingUpgrade out;
    out.maxLevel = upgrade.MaxLevel();
    out.currentLevel = upgrade.CurrentLevel();
    out.price = [&upgrade](int level) { return upgrade.CalculatePriceAtUpgradeLevel(level); };
    out.value = [&upgrade](int level) { return upgrade.CalculateValueAtUpgradeLevel(level); };
    return out;
}

// The untyped lookup tells an asset of the wrong type from an absent one, since a failed typed Get
// covers both cases.
std::string Missing(const AssetDatabase& assets, const std::string& id, const char* type) {
    if (assets.FindAsset(id)) return fmt::format("asset '{}' is not of type {}", id, type);
    return fmt::format("there is no {} asset '{}' (data/{}.json)", type, id, id);
}

}  // namespace

bool FillBalanceInputFromAssets(const AssetDatabase& assets, const BalanceAssetIds& ids,
                                BalanceReportInput& input, std::string& error,
                                std::vector<std::string>& notes) {
    const auto* rules = assets.Get<LevelRules>(ids.levelRules);
    if (!rules) {
        error = Missing(assets, ids.levelRules, "LevelRules");
        return false;
    }
    const auto* health = assets.Get<Upgrade>(ids.healthUpgrade);
    if (!health) {
        error = Missing(assets, ids.healthUpgrade, "Upgrade");
        return false;
    }
    const auto* power = assets.Get<Upgrade>(ids.powerUpgrade);
    if (!power) {
        error = Missing(assets, ids.powerUpgrade, "Upgrade");
        return false;
    }
    // The V3 switch plays no part here: on its own it keeps the usual power upgrade.
    if (input.adjustedBalancing || input.adjustedBalancingV2) {
        const auto* replacement = ids.replacementPowerUpgrade.empty()
                                      ? nullptr
                                      : assets.Get<Upgrade>(ids.replacementPowerUpgrade);
        if (replacement) {
            power = replacement;
        } else {
            notes.push_back(fmt::format(
                "the adjusted balancing replaces the power upgrade, but {}: '{}' is used",
                ids.replacementPowerUpgrade.empty()
                    ? std::string("no replacement is named")
                    : Missing(assets, ids.replacementPowerUpgrade, "Upgrade"),
                ids.powerUpgrade));
        }
    }
    input.dummyLevels = rules->dummyLevels;
    input.levelsBetweenBossBattles = rules->levelsBetweenBossBattles;
    input.health = CurvesOf(*health);
    input.power = CurvesOf(*power);
    return true;
}

bool SetBalanceSwitchesForCohort(std::string_view cohort, BalanceReportInput& input) {
    // The switches are global, so an earlier cohort's settings must be cleared before this one is
    // applied. The values have to be copied into the input before the second reset wipes them.
    ABTestManager::ResetSwitches();
    ABTestManager::ApplyCohort(cohort);
    input.cohort = std::string(cohort);
    input.adjustedBalancing = ABTestManager::AdjustedBalancing;
    input.adjustedBalancingV2 = ABTestManager::AdjustedBalancingV2;
    input.adjustedBalancingV3 = ABTestManager::AdjustedBalancingV3;
    input.improvedBosses = ABTestManager::ImprovedBosses;
    ABTestManager::ResetSwitches();
    const auto& names = ABTestManager::CohortNames();
    return cohort.empty() || std::find(names.begin(), names.end(), cohort) != names.end();
}

}  // namespace duel
