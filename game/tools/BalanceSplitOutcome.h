#pragma once
// One enemy's stats at one level for one fixed value of the random split (or, under
// the mirror balancing, of the mirror draws).

namespace duel {

struct BalanceSplitOutcome {
    float split = 0.0f;          // s in [-0.1, 0.1]: health gets (0.5 + s) of the budget
    float mirrorDraw = 0.0f;     // r in [-1, 1], both draws (read only by the mirror balancing)
    float healthBudget = 0.0f;   // Hb = (0.5 + s) B
    float powerBudget = 0.0f;    // Pb = (0.5 - s) B
    int healthLevel = 1;         // the health upgrade level reached
    int powerLevel = 1;          // the power upgrade level reached
    float healthAtLevel = 0.0f;  // the health upgrade's value there, rounded to a whole number
    float powerAtLevel = 0.0f;   // the power upgrade's value there
    float health = 0.0f;         // maximum health with the boss and growth additions
    float power = 0.0f;          // base damage with the boss and growth additions
};

}  // namespace duel
