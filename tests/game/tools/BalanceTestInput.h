#pragma once
// Small, hand-checkable inputs of the balancing report: linear upgrades priced 10 coins a
// level, one dummy level, a boss battle every third level.

#include "game/flow/EnemyBalancingUpgrade.h"
#include "game/tools/BalanceReport.h"

namespace duel::test {

inline EnemyBalancingUpgrade Linear(float base, float step, int maxLevel = 50,
                                    int playerLevel = 1) {
    EnemyBalancingUpgrade u;
    u.maxLevel = maxLevel;
    u.currentLevel = playerLevel;
    u.price = [](int level) { return 10.0f * static_cast<float>(level); };
    u.value = [base, step](int level) { return base + step * static_cast<float>(level - 1); };
    return u;
}

inline BalanceReportInput Input(int from, int to) {
    BalanceReportInput in;
    in.fromLevel = from;
    in.toLevel = to;
    in.dummyLevels = {1};
    in.levelsBetweenBossBattles = 3;
    in.health = Linear(100.0f, 10.0f);
    in.power = Linear(10.0f, 1.0f);
    return in;
}

}  // namespace duel::test
