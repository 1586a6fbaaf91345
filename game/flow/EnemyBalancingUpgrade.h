#pragma once
// One of the player's upgrades (health or power) as enemy balancing sees it: its
// price and value curves and the player's own level on it.

#include <functional>

namespace duel {

struct EnemyBalancingUpgrade {
    // The upgrade's maxLevel: a budget that would buy this level gives level 1 instead.
    int maxLevel = 999;
    // The player's current level on this upgrade (read only by the mirror variant).
    int currentLevel = 1;
    // CalculatePriceAtUpgradeLevel(level): the coins that level costs. Must be set.
    std::function<float(int level)> price;
    // CalculateValueAtUpgradeLevel(level): health points or damage at that level. Must be set.
    std::function<float(int level)> value;
};

}  // namespace duel
