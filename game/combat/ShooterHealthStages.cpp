// ShooterController: the health stages of an enemy (a boss with several stages stops at
// each threshold it crosses, stumbles and flees) over the thresholds of ShooterRules.

#include "game/combat/ShooterController.h"

#include "game/combat/ShooterRules.h"
#include "platform/math/Scalar.h"

namespace duel {

int ShooterController::GetHealthStagePassed(int health, int previousHealth) const {
    return shooter_rules::HealthStagePassed(RoundToInt(BaseMaxHealth()), healthStages,
                                            static_cast<float>(health),
                                            static_cast<float>(previousHealth));
}

int ShooterController::GetHealthAtHealthStage(int stage) const {
    return shooter_rules::HealthAtHealthStage(RoundToInt(BaseMaxHealth()), healthStages, stage);
}

bool ShooterController::PassedHealthStage(int health, int previousHealth) const {
    return shooter_rules::IsStageDefeat(healthStages, GetHealthStagePassed(health, previousHealth));
}

void ShooterController::ApplyDamage(float damage) {
    const int maxHealth = RoundToInt(BaseMaxHealth());
    int h = CurrentHealth();
    const int d = shooter_rules::Truncate(damage);
    const int crossed = healthStages >= 2 ? GetHealthStagePassed(h - d, h) : -1;
    // The health stops exactly at the threshold crossed.
    h = crossed > 0 ? GetHealthAtHealthStage(crossed) : h - d;
    SetCurrentHealth(h);
    // The second look compares with the health plus the untruncated damage.
    const int stage = shooter_rules::HealthStagePassed(
        maxHealth, healthStages, static_cast<float>(CurrentHealth()),
        static_cast<float>(CurrentHealth()) + damage);
    if (shooter_rules::IsStageDefeat(healthStages, stage)) DoHealthStageDefeat();
}

}  // namespace duel
