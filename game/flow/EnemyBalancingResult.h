#pragma once
// The stats one enemy gets, with the steps that led to them.

namespace duel {

struct EnemyBalancingResult {
    float maxHealth = 0.0f;   // whole number of health points: SetStats' first argument
    float baseDamage = 0.0f;  // SetStats' second argument
    // How they were reached, for the balance tools and the log.
    float budget = 0.0f;  // B (still computed with the mirror variant, then unused)
    float split = 0.0f;   // s, in [-0.1, 0.1]
    int healthLevel = 1;  // the health upgrade level the enemy got
    int powerLevel = 1;   // the power upgrade level the enemy got
};

}  // namespace duel
