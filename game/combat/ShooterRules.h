#pragma once
// The shooter's pure rules: health-stage thresholds, hit damage by body part, the aim
// sweep and its blend, and the enemy's firing delays. Free functions so that they can
// be checked with tables of cases; ShooterController applies them.
//
// Numbers are single precision, as the game computes them; "truncated" is towards
// zero, saturating at the int range.

#include <vector>

#include "platform/puppet/MuscleGroup.h"

namespace duel::shooter_rules {

int Truncate(float value);

// ---- Health stages -------------------------------------------------------------------
// With N = `stages` and M = `maxHealth`: step := M / N (float); T1 := M - step, each next
// threshold the previous minus step, while the threshold is above 0. Empty for N <= 1.
std::vector<float> HealthStageThresholds(int maxHealth, int stages);
// The first stage k (1-based) whose threshold Tk satisfies health <= Tk < previousHealth;
// -1 when none does or N <= 1.
int HealthStagePassed(int maxHealth, int stages, float health, float previousHealth);
// (N - stage) x (M / N, integer division): the health an enemy stops at on crossing Tk.
int HealthAtHealthStage(int maxHealth, int stages, int stage);
// The stage passed is a real boundary (above 0 and below N): a stage defeat follows.
bool IsStageDefeat(int stages, int stagePassed);

// ---- Hits ------------------------------------------------------------------------------
// The damage factor of a body-part group: hips 2, spine 2.5, head 10, arm 1, hand 1,
// leg 1.5, foot 1, any other 0.5.
float DamageFactor(MuscleGroup group);
// The animator trigger a hit on the group fires ("stomachHit", "headHit", "kneeHit"),
// or null for none.
const char* HitReactionTrigger(MuscleGroup group);
// base := max(power x factor, 1) truncated; damage := max(multiplier x base, 1). The
// caller truncates the result (after the powerup's ModifyDamage, when there is one).
float HitDamage(float power, float factor, float multiplier);
// A hit that would take the last health while the opponent may not kill takes a
// quarter of the remaining health instead (integer division).
int AllowedDamage(int damage, int currentHealth, bool opponentCanKill);

// ---- Aiming ----------------------------------------------------------------------------
// The sweep's direction for this frame (negative angles point the gun up): below the
// upper cap it turns down again unless at or beyond -90 (or past the lower cap); past
// the lower cap it turns up; in between it keeps its direction.
bool SweepAimingUp(float aimAngle, bool aimingUp, float upperRotationCap, float lowerRotationCap);
// The angle after one frame's step: moved by `aimSpeed` only once `aimWeight` > 0.5.
float SweepAngle(float aimAngle, bool aimingUp, float aimWeight, float aimSpeed);
// One frame of the aim blend: above 0.99 it becomes 1, else it moves towards 1 by `rate`.
float BlendAimWeight(float aimWeight, float rate);
// The blend rate of the scheme: DifferentControls 0.5, DifferentControlsTap 0.1,
// TouchPointAim alone 0.8 for the player and 0.1 for an enemy.
float AimBlendRate(bool differentControls, bool differentControlsTap, bool isPlayer);

// ---- Enemy fire ----------------------------------------------------------------------
struct DelayRange {
    float min = 0.0f;
    float max = 0.0f;
};
// The delay of an enemy's first shot after activation: [0, w] without the walk between
// encounters, [w, 2w] with it under touch-point aim, [0.5 w, w] with it otherwise.
DelayRange FirstShotDelay(bool transition, bool touchPointAim, float maxWaitTime);
// The wait after a shot: [cooldown, maxWait x multiplier].
DelayRange NextShotDelay(float cooldownTime, float maxWaitTime, float shotWaitTimeMultiplier);
// The retry after a withheld shot: [cooldown, maxWait] (no multiplier).
DelayRange WithheldShotDelay(float cooldownTime, float maxWaitTime);

}  // namespace duel::shooter_rules
