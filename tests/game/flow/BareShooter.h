#pragma once
// The level controller's tests drive real shooters. These have no body, weapon or
// trajectory line, so each call acts on the shooter's own state (health, activity,
// spawn point, stats, weapon, skin, powerup, dummy, walking), which a test reads.
// Without a weapon they never fire: whether an activation asked one to shoot at once
// is left to the whole-game tests and the autoplay traces.

#include "game/combat/ShooterController.h"
#include "game/economy/Upgrade.h"
#include "platform/core/GameObject.h"

namespace duel::testing {

inline ShooterController* AddBareShooter(GameObject& object) {
    auto* shooter = object.AddComponent<ShooterController>();
    shooter->SetStats(100.0f, 0.0f);  // the maximum health the characters' templates give
    return shooter;
}

// An upgrade worth `value` at every level: the player's upgrade curves the enemies'
// stats are drawn from.
inline Upgrade FlatUpgrade(float value) {
    Upgrade u;
    u.maxLevel = 100;
    u.baseValue = u.maxValue = value;
    u.valueIncrementCurve = AnimationCurve::Linear(0, 0, 1, 1);
    u.priceIncrementCurve = AnimationCurve::Linear(0, 0, 1, 1);
    u.basePrice = u.maxPrice = 20.0f;
    return u;
}

inline void SetHealth(ShooterController* shooter, int health) {
    shooter->SetCurrentHealth(health);
}

}  // namespace duel::testing
