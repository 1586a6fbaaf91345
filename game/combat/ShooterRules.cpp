/*
 * Turns plain numbers and flags into the decisions of a fight: what a hit costs, which health
 * stage it crosses, where the aim sweeps and how long an enemy waits. No state is kept here, so
 * values such as the sweep direction and the aim weight come in as arguments and go back as
 * results for the caller to store. For a hit, DamageFactor feeds HitDamage, and the health before
 * and after goes to HealthStagePassed, whose answer IsStageDefeat and HealthAtHealthStage
 * interpret.
 */
#include "game/combat/ShooterRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/Scalar.h"

namespace duel::shooter_rules {

int Truncate(float value) {
    if (std::isnan(value)) return 0;
    const float t = std::trunc(value);
    // The int maximum rounds up to 2147483648 as a float, so the test must include equality:
    // casting that value to int would be undefined.
    if (t >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

std::vector<float> HealthStageThresholds(int maxHealth, int stages) {
    std::vector<float> thresholds;
    if (stages <= 1) return thresholds;
    const float step = static_cast<float>(maxHealth) / static_cast<float>(stages);
    // Each threshold is the previous minus one step, in single precision: with 3 stages
    // of 100 the third lands just above 0 and still counts.
    for (float t = static_cast<float>(maxHealth) - step; t > 0.0f; t -= step) {
        thresholds.push_back(t);
        // For a huge stage count the subtraction can leave t unchanged, and the loop would then
        // never end.
        if (thresholds.size() > static_cast<std::size_t>(stages) + 1)
            break;  // a step too small to move
    }
    return thresholds;
}

int HealthStagePassed(int maxHealth, int stages, float health, float previousHealth) {
    if (stages <= 1) return -1;
    const std::vector<float> thresholds = HealthStageThresholds(maxHealth, stages);
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // Landing exactly on a threshold counts, starting from it does not, so one boundary is not
        // passed twice. With 100 health and 4 stages, a drop from 80 to 40 crosses 75 and 50 but
        // reports stage 1.
        if (health <= thresholds[i] && thresholds[i] < previousHealth)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

int HealthAtHealthStage(int maxHealth, int stages, int stage) {
    if (stages == 0) return 0;
    // Dividing first keeps the result at or below the float threshold: stage 1 of 3 with 100
    // health gives 2 x 33 = 66, under 66.67.
    return (stages - stage) * (maxHealth / stages);
}

bool IsStageDefeat(int stages, int stagePassed) {
    // Rounding can yield a threshold for the final stage itself, which must not count as a
    // boundary.
    return stagePassed > 0 && stagePassed < stages;
}

float DamageFactor(MuscleGroup group) {
    switch (group) {
        case MuscleGroup::Hips:
            return 2.0f;
        case MuscleGroup::Spine:
            return 2.5f;
        case MuscleGroup::Head:
            return 10.0f;
        case MuscleGroup::Arm:
            return 1.0f;
        case MuscleGroup::Hand:
            return 1.0f;
        case MuscleGroup::Leg:
            return 1.5f;
        case MuscleGroup::Foot:
            return 1.0f;
        default:
            return 0.5f;
    }
}

const char* HitReactionTrigger(MuscleGroup group) {
    switch (group) {
        case MuscleGroup::Hips:
        case MuscleGroup::Spine:
            return "stomachHit";
        case MuscleGroup::Head:
            return "headHit";
        case MuscleGroup::Leg:
        case MuscleGroup::Foot:
            return "kneeHit";
        default:
            // Arms and hands land here too, so callers must expect null.
            return nullptr;
    }
}

float HitDamage(float power, float factor, float multiplier) {
    // The fraction goes before the multiplier applies: power 5, factor 2.5 and multiplier 0.5 give
    // 12, then 6.
    const int base = Truncate(std::max(power * factor, 1.0f));
    return std::max(multiplier * static_cast<float>(base), 1.0f);
}

int AllowedDamage(int damage, int currentHealth, bool opponentCanKill) {
    // With 30 health left the hit takes 7; below 4 it takes nothing.
    if (!opponentCanKill && damage >= currentHealth) return currentHealth / 4;
    return damage;
}

bool SweepAimingUp(float aimAngle, bool aimingUp, float upperRotationCap, float lowerRotationCap) {
    if (aimAngle < upperRotationCap) return aimAngle <= -90.0f || aimAngle > lowerRotationCap;
    if (aimAngle > lowerRotationCap) return true;
    return aimingUp;
}

float SweepAngle(float aimAngle, bool aimingUp, float aimWeight, float aimSpeed) {
    if (aimWeight <= 0.5f) return aimAngle;
    return aimingUp ? aimAngle - aimSpeed : aimAngle + aimSpeed;
}

float BlendAimWeight(float aimWeight, float rate) {
    // Interpolation alone only creeps towards 1, hence the snap.
    return aimWeight > 0.99f ? 1.0f : Lerp(aimWeight, 1.0f, rate);
}

float AimBlendRate(bool differentControls, bool differentControlsTap, bool isPlayer) {
    if (differentControls) return 0.5f;
    if (differentControlsTap) return 0.1f;
    return isPlayer ? 0.8f : 0.1f;
}

DelayRange FirstShotDelay(bool transition, bool touchPointAim, float maxWaitTime) {
    if (!transition) return {0.0f, maxWaitTime};
    if (touchPointAim) return {maxWaitTime, 2.0f * maxWaitTime};
    return {0.5f * maxWaitTime, maxWaitTime};
}

DelayRange NextShotDelay(float cooldownTime, float maxWaitTime, float shotWaitTimeMultiplier) {
    return {cooldownTime, maxWaitTime * shotWaitTimeMultiplier};
}

DelayRange WithheldShotDelay(float cooldownTime, float maxWaitTime) {
    return {cooldownTime, maxWaitTime};
}

}  // namespace duel::shooter_rules
