/*
 * Derives value and price from the shared level through one formula; they share maxLevel and
 * differ in base, maximum and curve.
 */
#include "game/economy/Upgrade.h"

#include <limits>

#include "game/economy/UpgradeFormula.h"

namespace duel {

float Upgrade::CalculateValueAtUpgradeLevel(std::int32_t level) const {
    return UpgradeValueAtLevel(level, maxLevel, baseValue, maxValue, valueIncrementCurve);
}

float Upgrade::CalculatePriceAtUpgradeLevel(std::int32_t level) const {
    return UpgradeValueAtLevel(level, maxLevel, basePrice, maxPrice, priceIncrementCurve);
}

void Upgrade::UpdateValues() const {
    const std::int32_t level = CurrentLevel();
    currentUpgradeValue.SetValue(CalculateValueAtUpgradeLevel(level));
    currentUpgradePrice.SetValue(CalculatePriceAtUpgradeLevel(level));
}

void Upgrade::DoUpgrade() const {
    const std::int32_t level = CurrentLevel();
    // At the largest int32 the level stays put, since adding 1 would overflow; value and price are
    // recomputed either way.
    if (level < std::numeric_limits<std::int32_t>::max()) currentUpgradeLevel.SetValue(level + 1);
    UpdateValues();
}

}  // namespace duel
