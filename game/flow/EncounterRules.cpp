/*
 * Stateless arithmetic on plain counts; the functions are independent of one another.
 */
#include "game/flow/EncounterRules.h"

#include <algorithm>

namespace duel {

int BossHealthStages(int stopsAhead) {
    // Three stops ahead would make 4 stages and are cut to 3; a negative count is treated as 0 and
    // gives 1.
    return std::min(std::max(stopsAhead, 0) + 1, kMaxBossHealthStages);
}

int MaxPotentialEnemies(const std::vector<Encounter>& encounters) {
    int most = 0;
    for (const Encounter& e : encounters)
        most = std::max(most, static_cast<int>(e.otherEnemyPoints.size()) + 1);
    return most;
}

EncounterEnemyPace MultipleEnemyPace(int enemyCount) {
    EncounterEnemyPace pace;
    pace.shotWaitTimeMultiplier = enemyCount < 2 ? 1.0f : static_cast<float>(enemyCount);
    pace.damageMultiplier = 1.0f / static_cast<float>(enemyCount);
    return pace;
}

}  // namespace duel
