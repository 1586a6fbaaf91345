// ShooterController: hits on the shooter (the body part struck, the reaction, the
// damage and its effects), defeat, and the health-stage defeat of a multi-stage boss.

#include "game/combat/ShooterController.h"

#include "game/combat/BulletController.h"
#include "game/combat/IDamaging.h"
#include "game/combat/ShooterInternal.h"
#include "game/combat/ShooterPowerup.h"
#include "game/combat/ShooterRules.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/data/ABTestManager.h"
#include "game/data/VoiceAsset.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/pool/ObjectPool.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/rigidbody/CapsuleCollider.h"
#include "platform/rigidbody/Rigidbody.h"
#include "platform/tween/TweenManager.h"

namespace duel {

using namespace shooter_internal;

namespace {
constexpr float kDummyLimbPush = 4.0f;    // x the hitting body's velocity, an impulse on the limb
constexpr float kDummyBodyPush = 800.0f;  // x the hitting body's velocity, a force on the dummy
constexpr float kDeathPush = 4.0f;        // x the hitting body's velocity, an impulse on the limb
constexpr float kStumbleSeconds = 1.25f;  // game time before fleeing
constexpr int kLastOnboardingLevel = 4;   // NoDeathOnboarding keeps the player alive up to here
}  // namespace

bool ShooterController::IsRigidbodyPartOf(const Rigidbody* rigidbody) const {
    const duel::Puppet* rig = PuppetRig();
    return rig && rig->GetMuscle(rigidbody) != nullptr;
}

void ShooterController::RegisterHit(Rigidbody* rigidbody, const glm::vec3& contactPoint,
                                    IDamaging* damagingObject) {
    duel::Puppet* rig = PuppetRig();
    PuppetMuscle* muscle = rig ? rig->GetMuscle(rigidbody) : nullptr;
    if (!muscle || !damagingObject) return;
    Rigidbody* hitter = damagingObject->damagingObject().GetComponent<Rigidbody>();
    // A hit by nobody's object, or by a defeated shooter's, is ignored; so are this
    // shooter's own. (A defeated shooter's bullet is removed by its own physics step.)
    ShooterController* by = damagingObject->Shooter();
    if (!by || by->CurrentHealth() <= 0) return;
    if (by == this) return;

    // The power is this shooter's opponent's, whoever fired. Without an opponent the
    // firing shooter's is taken.
    ShooterController* opponent = opposingShooter ? opposingShooter.Get() : by;
    const float power = opponent->basePowerValue.Value();
    if (currentPowerup) currentPowerup->OnHit(rigidbody, muscle, contactPoint, damagingObject);
    world().Get<SoundManager>().PlaySound("Body_Impact", transform().position());

    const MuscleGroup group = muscle->group;
    if (const char* trigger = shooter_rules::HitReactionTrigger(group)) {
        if (duel::Animator* anim = Animator()) anim->SetTrigger(trigger);
    }
    if (group == MuscleGroup::Head) LoseHeadwear();
    if (group == MuscleGroup::Arm && !isPlayer) DropWeapon();
    const float factor = shooter_rules::DamageFactor(group);

    const float damage =
        shooter_rules::HitDamage(power, factor, damagingObject->DamageMultiplier());
    int d = shooter_rules::Truncate(damage);
    if (currentPowerup)
        d = shooter_rules::Truncate(currentPowerup->ModifyDamage(static_cast<float>(d)));
    d = shooter_rules::AllowedDamage(d, CurrentHealth(), opponent->CanKill);

    if (isPlayer) {
        SetCurrentHealth(CurrentHealth() - d);
        if (ABTestManager::NoDeathOnboarding && CurrentLevel() <= kLastOnboardingLevel &&
            CurrentHealth() < 1) {
            SetCurrentHealth(1);
        }
    } else if (!stumbling) {
        ApplyDamage(static_cast<float>(d));
    }
    if (isPlayer) world().Get<Haptics>().MediumImpact();

    Rigidbody* limb = muscle->rigidbody();
    if (isDummy && hitter && limb) {
        limb->AddForce(kDummyLimbPush * hitter->velocity(), ForceMode::Impulse);
        if (dummyBody)
            dummyBody->AddForceAtPosition(kDummyBodyPush * hitter->velocity(), contactPoint,
                                          ForceMode::Force);
    }
    if (CurrentHealth() <= 0) {
        if (hitter && limb) limb->AddForce(kDeathPush * hitter->velocity(), ForceMode::Impulse);
        DoDie();
    }
    lastObjectDamagedBy = &damagingObject->damagingObject();

    ObjectPool& pool = world().Get<ObjectPool>();
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    if (isDummy) {
        pool.Spawn(dummyBulletImpact, contactPoint, identity);
    } else if (d > 0) {
        if (hitter) pool.Spawn(bulletImpact, contactPoint, identity);
        if (characterData && characterData->voice) {
            const VoiceAsset& voice = *characterData->voice;
            world().Get<SoundManager>().PlaySound(
                CurrentHealth() <= 0 ? voice.DeathSfx : voice.DamagedSfx, transform().position());
        }
    }
    if (auto* b = dynamic_cast<BulletController*>(damagingObject)) {
        if (lastObjectDamagedBy == &b->gameObject()) lastObjectDamagedBy = nullptr;
        b->DespawnWithImpact(contactPoint);
    }
}

void ShooterController::DoDie() {
    SetCurrentHealth(0);
    if (IsFrozen()) {
        frozenCounter = 0;
        SetIsFrozen(false);
    }
    if (HasWeapon() && trajectoryLine) trajectoryLine->Hide();
    LoseHeadwear();
    duel::Puppet* rig = PuppetRig();
    if (rig && rig->state() != PuppetState::Dead) {
        // Once per death: the event goes out before the body goes limp.
        world().Get<EventBus>().Send("ShooterDefeated", &gameObject());
        rig->SetState(PuppetState::Dead);
    }
    if (isPlayer)
        world().Get<Haptics>().HeavyImpact();
    else if (healthStages < 2)
        DropWeapon();
    if (isDummy && dummyBody) {
        dummyBody->SetDetectCollisions(true);
        dummyBody->SetKinematic(false);
        if (dummy) {
            if (auto* capsule = dummy->GetComponent<CapsuleCollider>()) capsule->SetEnabled(true);
        }
    }
    if (ABTestManager::DifferentControls) aiming = false;
    if (currentPowerup) currentPowerup->OnDeath();
}

void ShooterController::DoHealthStageDefeat() {
    ShooterController* opponent = opposingShooter.Get();
    if (CurrentHealth() <= 0 || (opponent && opponent->CurrentHealth() <= 0)) return;
    stumbling = true;
    if (opponent) opponent->SetActive(false, false);
    SetActive(false, false);
    SetMode(PuppetRig(), PuppetMode::Disabled);
    if (duel::Animator* anim = Animator()) anim->SetTrigger("stumble");
    DespawnIfFlying(lastBulletShot.Get(), *this);
    world()
        .Get<TweenManager>()
        .DelayedCall(kStumbleSeconds,
                     [this] {
                         LookAtOpponent(false, false, false);
                         SetMoving(true);
                         world().Get<EventBus>().Send("ShooterFleeing", &gameObject());
                         stumbling = false;
                     })
        .SetTarget(gameObject());
}

}  // namespace duel
