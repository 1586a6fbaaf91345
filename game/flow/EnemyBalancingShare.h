#pragma once
// How several enemies in one encounter share one enemy's fire.

namespace duel {

struct EnemyBalancingShare {
    float shotWaitTimeMultiplier = 1.0f;  // each enemy's ShotWaitTimeMultiplier
    float damageMultiplier = 1.0f;        // each enemy's DamageMultiplier
};

}  // namespace duel
