// ShooterController: Shoot (a decision to fire turned into a flying bullet), the
// cooldown, the headshot announcement and the enemy's firing schedule.

#include "game/combat/ShooterController.h"

#include "game/combat/BulletController.h"
#include "game/combat/ShooterInternal.h"
#include "game/combat/ShooterPowerup.h"
#include "game/combat/ShooterRules.h"
#include "game/combat/ShooterSkinLookup.h"
#include "game/combat/ShooterWholeSkin.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/data/ABTestManager.h"
#include "game/data/WeaponAsset.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/math/Vector.h"
#include "platform/pool/ObjectPool.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/Puppet.h"
// PuppetProp.h needs the mount complete for its inline holder().
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/rigidbody/Rigidbody.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

using namespace shooter_internal;

namespace {
constexpr float kBulletSpeed = 30.0f;  // units per second per unit of aim length
constexpr float kHeadshotBend = 0.6f;  // from the aim towards the head
constexpr float kRecoilBack = 10.0f;
constexpr float kRecoilUp = 4.5f;
constexpr float kConstrainedRecoilUp = 1.3f;  // the up part's factor under ConstrainArmSwing
constexpr glm::vec3 kRecoilTorque{0.0f, 9.0f, 0.0f};
constexpr float kEnemyHeadCheckRadius = 0.1f;
constexpr float kRandomAimBand = 0.7f;
constexpr float kEnemyRandomAimDelay = 1.0f;   // real time
constexpr float kPlayerRandomAimDelay = 0.2f;  // real time
constexpr float kSweepWaitMin = 0.25f;
constexpr float kSweepWaitMax = 3.0f;

// True when at least one of the three control schemes is on; Shoot then resets the aim weight and
// frees the arm before it reads the muzzle.
bool AnySchemeOn() {
    return ABTestManager::DifferentControls || ABTestManager::DifferentControlsTap ||
           ABTestManager::TouchPointAim;
}
}  // namespace

// Falls back from the muzzle transform to the weapon's position, and then to the shooter's own, so
// a shot has a starting point even with no trajectory line or weapon prop.
glm::vec3 ShooterController::MuzzlePosition() const {
    if (muzzleFlashSpawn) return muzzleFlashSpawn->position();
    return weaponProp ? weaponProp->transform().position() : transform().position();
}

// canShoot is the cooldown's flag and active is the fight's, so both must hold. HasWeapon asks the
// hand, so a dropped gun stops the shot even while weaponProp is still set.
bool ShooterController::AbleToShoot() const {
    const duel::Puppet* rig = PuppetRig();
    if (!rig || !rig->isAlive() || !canShoot || !active || isDummy) return false;
    return HasWeapon();
}

// Runs in a fixed order: muzzle and aim, bullet spawn, head test, powerup, recoil, the enemy's
// next shot, and last the cooldown. Steps that can change the bullet come before those that record
// it.
void ShooterController::Shoot() {
    if (ABTestManager::TouchPointAim && !aiming) {
        // The shot comes later, from the touch-point or random aim.
        aiming = true;
        return;
    }
    if (!AbleToShoot()) return;
    if (AnySchemeOn()) {
        aimWeight = shootAimWeight;
        if (aimSolver) aimSolver->SetPositionWeight(0.0f);
        SetArmPinWeight(0.0f, 2.0f, 0.07f);
    }
    // Taken from the line again at each shot, and before MuzzlePosition reads it, so that flash,
    // sound and bullet share one point.
    if (trajectoryLine) muzzleFlashSpawn = LineOrigin(trajectoryLine.Get());
    const glm::vec3 p = MuzzlePosition();
    ObjectPool& pool = world().Get<ObjectPool>();
    const glm::quat weaponRotation =
        weaponProp ? weaponProp->transform().rotation() : transform().rotation();
    GameObject* flash = pool.Spawn(muzzleFlash, p, weaponRotation);

    glm::vec3 aim = GetAim();
    if (currentWeapon) world().Get<SoundManager>().PlaySound(currentWeapon->shootSfx, p);
    ShooterController* opponent = opposingShooter.Get();
    // Replaces the aim before the bullet gets its velocity and before the head test, so both work
    // with the forced direction.
    if (ForceHeadshot && opponent && opponent->head)
        aim = NormalizedOrZero(opponent->head->position() - p);

    const TemplateRef bulletTemplate = ShotBulletTemplate();
    GameObject* bulletObject = pool.Spawn(bulletTemplate, p, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    BulletController* b = bulletObject ? bulletObject->GetComponent<BulletController>() : nullptr;
    if (!b) {
        log::Error("Shooter '{}': the bullet template '{}' holds no BulletController; no shot",
                   gameObject().name(), bulletTemplate.id());
        // The spawned object goes back to the pool, and canShoot is still true here because the
        // cooldown starts further down.
        if (bulletObject) pool.Despawn(bulletObject);
        return;
    }
    b->velocity = kBulletSpeed * aim;

    // The radius is the one the bullet holds before Init refreshes it.
    const glm::vec3 bulletPosition = b->transform().position();
    // The head is tested along the unbent aim. The answer is kept until after Init, where it
    // decides on the bend and the headshot event.
    ShooterController* target = GetOpponentAimedAtHeadThrough(bulletPosition, aim, b->radius);
    if (isPlayer && IsAimedAtExplosiveThrough(bulletPosition, aim, b->radius)) {
        world().Get<EventBus>().Send("ExplosiveHit", &b->gameObject());
    }
    b->Init();
    b->SetShooter(this);
    b->SetOpponents(opposingShooter, otherOpposingShooters);

    if (target && !moving && target->head) {
        const glm::vec3 toHead =
            NormalizedOrZero(target->head->position() - b->transform().position());
        // The blend is 40% aim and 60% direction to the head. It is not normalised again, so the
        // bullet is a little slower than 30 when the two directions differ.
        b->velocity = kBulletSpeed * Lerp(aim, toHead, kHeadshotBend);
        SendHeadshotEvent(&b->gameObject());
    }
    b->SetDamageMultiplier(DamageMultiplier);
    // Set just for the length of OnShoot: a powerup that swaps the bullet reports it through
    // ShotBulletReplaced, which redirects this pointer. Reading it back afterwards gives the
    // bullet that really flies.
    shotBullet_ = b;
    if (currentPowerup) currentPowerup->OnShoot(b, flash);
    // From here on the shot is the bullet that flies.
    BulletController* flying = shotBullet_;
    shotBullet_ = nullptr;

    if (Rigidbody* gun = weaponProp ? weaponProp->rigidbody() : nullptr) {
        const Transform& w = weaponProp->transform();
        const float upFactor = ABTestManager::ConstrainArmSwing ? kConstrainedRecoilUp : 1.0f;
        // The push is 10 backwards and 4.5 upwards along the gun's own axes. With
        // ConstrainArmSwing the upward part becomes 4.5 x 1.3 = 5.85. The powerup adjusts the
        // finished force, not its parts.
        glm::vec3 force = -kRecoilBack * w.forward() + (kRecoilUp * w.up()) * upFactor;
        glm::vec3 torque = kRecoilTorque;
        if (currentPowerup) {
            force = currentPowerup->ModifyRecoilForce(force);
            torque = currentPowerup->ModifyRecoilTorque(torque);
        }
        gun->AddForce(force, ForceMode::Impulse);
        gun->AddTorque(torque, ForceMode::Impulse);
    }

    // AbleToShoot passed earlier, but code called during the shot may have changed these flags, so
    // they are read again. An enemy that can still shoot plans its next shot here, which keeps its
    // firing going.
    if (isPlayer || !canShoot || isDummy) {
        world().Get<Haptics>().MediumImpact();
    } else {
        CancelPendingShot();
        const auto range =
            shooter_rules::NextShotDelay(cooldownTime, maxWaitTime, ShotWaitTimeMultiplier);
        ScheduleShot(range.min, range.max);
    }
    lastBulletShot = flying;
    if (trajectoryLine) trajectoryLine->Blink();
    // SendHeadshotEvent lets one event through until this is cleared, so clearing it after the
    // shot gives the next shot its own announcement.
    headShotEventFired = false;
    onShotFired.Emit();
    // canShoot drops now, not only when the cooldown routine first runs: a second
    // Shoot in the same frame must find it false.
    canShoot = false;
    // A cooldown still running from before would raise canShoot too early for this shot, so it is
    // stopped first.
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = StartRoutine(Cooldown(cooldownTime));
    if (ABTestManager::DifferentControls) aiming = false;
}

// The player's skin bullet is considered only under SkinLevelProgression; enemies use their own
// bullet field.
TemplateRef ShooterController::ShotBulletTemplate() const {
    if (ABTestManager::SkinLevelProgression && isPlayer) {
        const ShooterWholeSkin* skin = world().Get<ShooterSkinLookup>().TryGetWholeSkin();
        // A skin without a bullet of its own keeps the shooter's.
        if (skin && skin->Bullet) return skin->Bullet;
    }
    return bullet;
}

Routine ShooterController::Cooldown(float seconds) {
    canShoot = false;
    co_await WaitSeconds(seconds);
    // A shooter deactivated during the wait stays unable to shoot; SetActive raises canShoot
    // itself when it activates the shooter again.
    if (active) canShoot = true;
}

// Covers both moments of a swap. During OnShoot the bullet is still in shotBullet_; later it is in
// lastBulletShot, which DespawnIfFlying uses to remove it.
void ShooterController::ShotBulletReplaced(BulletController& fired, BulletController& replacement) {
    if (shotBullet_ == &fired) shotBullet_ = &replacement;
    if (lastBulletShot.Get() == &fired) lastBulletShot = &replacement;
}

// The powerup is asked first, so a refused headshot leaves the flag down and a later call can
// still announce one.
void ShooterController::SendHeadshotEvent(GameObject* bulletObject) {
    if (currentPowerup && !currentPowerup->DoHeadshotDetect()) return;
    if (headShotEventFired) return;
    world().Get<EventBus>().Send("Headshot", bulletObject);
    headShotEventFired = true;
}

// ---- The enemy's schedule ------------------------------------------------------------------

void ShooterController::CancelPendingShot() {
    StopRoutine(AIShootRoutine);
    AIShootRoutine = {};
}

// At most one shot is pending: the old routine is stopped before the new one takes the handle.
void ShooterController::ScheduleShot(float minDelay, float maxDelay) {
    CancelPendingShot();
    const float delay = world().random().Range(minDelay, maxDelay);
    AIShootRoutine = StartRoutine(DelayedShot(delay));
}

void ShooterController::OpenFireAsEnemy() {
    CancelPendingShot();
    // Under both flags the enemy starts unaimed, so its first Shoot call just sets aiming and
    // returns.
    if (ABTestManager::Transition && ABTestManager::TouchPointAim) aiming = false;
    const auto range = shooter_rules::FirstShotDelay(ABTestManager::Transition,
                                                     ABTestManager::TouchPointAim, maxWaitTime);
    ScheduleShot(range.min, range.max);
}

Routine ShooterController::DelayedShot(float delay) {
    co_await WaitSeconds(delay);
    // A frozen enemy doesn't lose its turn for good; it draws a new delay and tries again.
    if (IsFrozen()) {
        // This routine is ending: the next one takes its handle.
        AIShootRoutine = {};
        const auto range =
            shooter_rules::NextShotDelay(cooldownTime, maxWaitTime, ShotWaitTimeMultiplier);
        ScheduleShot(range.min, range.max);
        co_return;
    }
    if (ABTestManager::DifferentControls) {
        aiming = true;
        AimInit();
        // The enemy aims for a random 0.25 to 3 seconds before it fires, so the shot leaves with
        // whatever aim it has by then.
        co_await WaitSeconds(world().random().Range(kSweepWaitMin, kSweepWaitMax));
    }
    // An enemy with CanKill off holds its fire while it is aimed at the head, and tries again
    // after the withheld delay.
    const bool fire =
        CanKill || !IsAimedAtHead(glm::vec3(0.0f), glm::vec3(0.0f), kEnemyHeadCheckRadius);
    // Cleared before Shoot, because Shoot calls ScheduleShot, which stops whatever this handle
    // names; that would be the routine now running.
    AIShootRoutine = {};
    if (fire) {
        Shoot();
    } else {
        const auto range = shooter_rules::WithheldShotDelay(cooldownTime, maxWaitTime);
        ScheduleShot(range.min, range.max);
    }
}

void ShooterController::AimAndShootRandom() {
    // A shot already waiting keeps its target; moving it now would change where that shot goes.
    if (waitingToShoot) return;
    ShooterController* opponent = opposingShooter.Get();
    if (Transform* target = AimTarget(); target && opponent) {
        const glm::vec3 o = opponent->transform().position();
        const float headY = opponent->head ? opponent->head->position().y : o.y;
        // The height runs from 0.7 below the opponent's position to 0.7 above the head. With feet
        // at 0 and head at 1.7 that is -0.7 to 2.4, so some shots can miss.
        const float y = world().random().Range(o.y - kRandomAimBand, headY + kRandomAimBand);
        target->SetPosition({o.x, y, o.z});
    }
    if (aimSolver) aimSolver->aimTransform = meshRootMuzzleFlashTransform;
    StartRandomAimShot(isPlayer ? kPlayerRandomAimDelay : kEnemyRandomAimDelay);
}

}  // namespace duel
