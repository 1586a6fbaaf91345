// ShooterController: creation, the first frame, the per-frame housekeeping, reset,
// activation, walking, turning to face the opponent, the dance, freezing, the dummy
// mode, one-of-a-kind effects and the powerup's assignment.

#include "game/combat/ShooterController.h"

#include "game/combat/BulletController.h"
#include "game/combat/DespawnMe.h"
#include "game/combat/ShooterInternal.h"
#include "game/combat/ShooterPowerup.h"
#include "game/combat/ShooterWholeSkin.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/data/ABTestManager.h"
#include "game/data/PowerupAsset.h"
#include "game/data/VoiceAsset.h"
#include "game/data/WeaponAsset.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/path/PathFollower.h"
#include "platform/pool/ObjectPool.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/CharacterPuppet.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
// PuppetProp.h needs the mount complete for its inline holder().
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/rigidbody/CapsuleCollider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"
#include "platform/time/RoutineWaits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace duel {

using namespace shooter_internal;

namespace {
// The joint getters return references, so a shooter with no body needs a list that outlives the
// call.
const std::vector<Ref<PuppetMuscle>> kNoJoints;
constexpr float kWalkSpeed = 2.75f;      // path units per second while walking
constexpr float kTurnDuration = 0.5f;    // seconds to turn and face
constexpr float kDanceBlendTime = 0.1f;  // the Puppet's blend time while the dance starts
constexpr float kGroundClearance = 0.0025f;
}  // namespace

ShooterController::ShooterController() = default;
ShooterController::~ShooterController() = default;

// ---- Properties -------------------------------------------------------------------------

duel::Puppet* ShooterController::PuppetRig() const {
    // Null without a body. The rig belongs to the current puppet, so a pointer kept across a wait
    // can be stale; DanceSequence compares it again for that reason.
    return puppet ? puppet->PuppetRig() : nullptr;
}
duel::Animator* ShooterController::Animator() const {
    return puppet ? puppet->Animator() : nullptr;
}
const std::vector<Ref<PuppetMuscle>>& ShooterController::ArmJoints() const {
    return puppet ? puppet->ArmJoints() : kNoJoints;
}
const std::vector<Ref<PuppetMuscle>>& ShooterController::LeftArmJoints() const {
    return puppet ? puppet->LeftArmJoints() : kNoJoints;
}
PuppetPropMuscle* ShooterController::RightHandPropMuscle() const {
    return puppet ? puppet->RightHandPropMuscle() : nullptr;
}
PuppetPropMuscle* ShooterController::HeadPropMuscle() const {
    return puppet ? puppet->HeadPropMuscle() : nullptr;
}
PuppetPropMuscle* ShooterController::LeftHandPropMuscle() const {
    return puppet ? puppet->LeftHandPropMuscle() : nullptr;
}

// Asks the current body first and the default model second; null when neither has a holder object
// with a skinned renderer.
SkinnedMeshRenderer* ShooterController::MeshRenderer() const {
    auto rendererOf = [](const CharacterPuppet* body) -> SkinnedMeshRenderer* {
        GameObject* holder = body ? body->MeshRenderer() : nullptr;
        return holder ? holder->GetComponent<SkinnedMeshRenderer>() : nullptr;
    };
    if (SkinnedMeshRenderer* own = rendererOf(puppet.Get())) return own;
    return rendererOf(defaultModelPuppet.Get());
}

int ShooterController::CurrentHealth() const {
    // Health is stored as a float but the fight's rules count in whole points, so every read
    // through here is rounded.
    return RoundToInt(currentHealth.Value());
}
void ShooterController::SetCurrentHealth(int health) {
    currentHealth.SetValue(static_cast<float>(health));
}

void ShooterController::SetOpposingShooter(ShooterController* opponent) {
    opposingShooter = opponent;
}

void ShooterController::AddOtherOpposingShooter(ShooterController* opponent) {
    // Null is skipped but duplicates are kept. Start empties the list, so opponents added before
    // Start are lost.
    if (opponent) otherOpposingShooters.emplace_back(opponent);
}

PathFollower* ShooterController::Follower() const {
    return pathFollower.Get();
}

// Looks at what the hand holds, not at weaponProp. After DropWeapon the hand is empty while
// weaponProp still points to the gun, so the two tests can disagree.
bool ShooterController::HasWeapon() const {
    PuppetPropMuscle* hand = RightHandPropMuscle();
    return hand && hand->currentProp();
}

// ---- Engine hooks -----------------------------------------------------------------------

void ShooterController::Awake() {
    SetActiveIfAny(ricochetBoxes.Get(), false);
    // Remembered before anything can replace puppet, so the original model stays reachable through
    // DefaultModelPuppet.
    defaultModelPuppet = puppet;
    if (puppetOverride) {
        puppetOverride->gameObject().SetActive(false);
        if (puppet) puppet->gameObject().SetActive(true);
    }
    // Start assigns the same asset again, so a powerup present from the beginning goes through
    // SetShooter and OnSet here, then Unset, and then both again.
    if (currentPowerupAsset) SetCurrentPowerup(currentPowerupAsset);
}

void ShooterController::Start() {
    SetMode(PuppetRig(), PuppetMode::Active);
    isPlayer = gameObject().CompareTag("Player");
    // Depends on weaponProp being set by now; without it there is no line, and muzzleFlashSpawn
    // becomes null through LineOrigin.
    trajectoryLine =
        weaponProp ? weaponProp->gameObject().GetComponentInChildren<TrajectoryLineController>(true)
                   : nullptr;
    muzzleFlashSpawn = LineOrigin(trajectoryLine.Get());
    otherOpposingShooters.clear();
    // The shooter starts out of the fight: AbleToShoot refuses until SetActive raises this flag.
    active = false;
    CanKill = true;
    pathFollower = gameObject().GetComponent<PathFollower>();
    if (pathFollower) {
        pathFollower->SetEnabled(ABTestManager::Transition);
        // The follower is found only now, after the first OnEnable: listen from here on.
        if (!endReachedConnection_.Connected()) {
            endReachedConnection_ =
                pathFollower->onEndReached.Connect([this](glm::vec3 p) { StopMoving(p); });
        }
    }
    if (ABTestManager::DifferentControls || ABTestManager::DifferentControlsTap) {
        // DifferentControls wins when both schemes are on: the weight is then 0, and 0.8 with the
        // tap scheme alone. Shoot copies it into aimWeight.
        shootAimWeight = ABTestManager::DifferentControls ? 0.0f : 0.8f;
    }
    ShotWaitTimeMultiplier = 1.0f;
    if (currentPowerupAsset) SetCurrentPowerup(currentPowerupAsset);
    // Called after the second assignment, so OnStart reaches the powerup instance that stays.
    if (currentPowerup) currentPowerup->OnStart();
}

void ShooterController::OnEnable() {
    // On the first enable pathFollower is normally still unset and Start makes the connection; on
    // later enables it is made here, after OnDisable has cut it.
    if (pathFollower) {
        endReachedConnection_ =
            pathFollower->onEndReached.Connect([this](glm::vec3 p) { StopMoving(p); });
    }
}

void ShooterController::OnDisable() {
    // The connected lambda holds a bare this pointer, so it must not stay connected while the
    // component is off.
    endReachedConnection_.Disconnect();
}

void ShooterController::Update() {
    if (currentPowerup) currentPowerup->OnUpdate();
}

void ShooterController::LateUpdate() {
    // A shot that has come due runs before the aim moves on. The line is set after AimingStep, so
    // it shows this frame's aim.
    RunDueDelayedShot();
    AimingStep();
    if (duel::Animator* anim = Animator()) {
        // The animator gets a fraction, not points: 30 health of 120 gives 0.25.
        anim->SetFloat("healthPercentage", currentHealth.Value() / baseMaxHealth.Value());
    }
    if (trajectoryLine && !trajectoryLine->IsHidden()) trajectoryLine->SetAim(GetAim());
    // A defeated shooter is left alone, so its limp body is not pulled back onto the ground.
    if (CurrentHealth() > 0 && stayOnGround) {
        PhysicsService& physics = world().Get<PhysicsService>();
        const std::uint32_t ground = world().layers().GetMask({"Ground"});
        const glm::vec3 p = transform().position();
        // The ray starts above the shooter and points down, so the ground is still found when the
        // feet have sunk slightly into it. With no hit the position stays as it was.
        if (auto hit =
                physics.Raycast(p + kWorldUp, -kWorldUp, PhysicsService::kInfinity, ground)) {
            // Height alone is corrected, so walking is not disturbed. Ground at 1.0 puts the
            // shooter at 1.0025.
            transform().SetPosition({p.x, hit->point.y + kGroundClearance, p.z});
        }
    }
}

// ---- Reset and health -------------------------------------------------------------------

void ShooterController::ResetShooter(Transform* spawn) {
    // Kept for Revive, which resets the shooter at the same place.
    cachedSpawnPoint = spawn;
    // Undoes what DoDie does to a dummy: its body stops colliding and moving by physics, its
    // capsule goes off, and it stands upright at the spawn point again.
    if (isDummy) {
        if (dummyBody) {
            dummyBody->SetDetectCollisions(false);
            dummyBody->SetKinematic(true);
        }
        if (dummy) {
            if (auto* capsule = dummy->GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
            if (spawn) {
                dummy->transform().SetLocalPosition(glm::vec3(0.0f));
                dummy->transform().SetRotation(spawn->rotation());
            }
        }
    }
    ResetHealth();
    CanKill = true;
    if (HasWeapon() && trajectoryLine) trajectoryLine->Hide();
    if (currentHeadwear)
        SetHeadwear(currentHeadwear, !isPlayer || !ABTestManager::SkinLevelProgression);
    // The dummy's hidden mesh is on while the rig and animator are reset below, and goes off again
    // near the end.
    if (isDummy) SetActiveIfAny(shooterMesh.Get(), true);
    // Without a spawn point the shooter goes to the origin, unturned.
    const glm::vec3 position = spawn ? spawn->position() : glm::vec3(0.0f);
    const glm::quat rotation = spawn ? spawn->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The rig is kinematic while it is moved, so that physics does not drag the bodies between the
    // old place and the new one.
    SetMode(PuppetRig(), PuppetMode::Kinematic);
    if (duel::Puppet* rig = PuppetRig()) rig->Teleport(position, rotation);
    // Rig and transform get the same pose, and this must come before ResetAnimator, which copies
    // the animator's pose from the transform.
    transform().SetPositionAndRotation(position, rotation);
    ResetAnimator(false);
    if (duel::Animator* anim = Animator()) anim->Rebind();
    if (duel::Puppet* rig = PuppetRig()) {
        rig->SetMode(PuppetMode::Active);
        // Takes back the Dead state set by DoDie. AbleToShoot asks the rig whether it is alive, so
        // without this a reset shooter could not fire.
        rig->SetState(PuppetState::Alive);
        Restart(rig);
    }
    if (aimRotator) aimRotator->transform().SetRotation(Euler(lowerRotationCap, 0.0f, 0.0f));
    if (isDummy) SetActiveIfAny(shooterMesh.Get(), false);
    if (currentPowerup) currentPowerup->Reset();
    // Every reset, and so Revive too, makes this a one-stage shooter. A boss's number of stages
    // must be set after the reset.
    healthStages = 1;
    SetAimSolverBones(puppet.Get());
}

void ShooterController::ResetHealth() {
    SetCurrentHealth(RoundToInt(BaseMaxHealth()));
}

void ShooterController::Revive(float health) {
    // The reset fills the health to its maximum, so the wanted value has to be written afterwards.
    // With a maximum of 100, reviving with 50 gives 50 and with 150 gives 100.
    ResetShooter(cachedSpawnPoint.Get());
    SetCurrentHealth(RoundToInt(std::min(BaseMaxHealth(), health)));
}

// Puts the animated model back on the shooter's own transform, from which it may have drifted, and
// ends the victory pose. The transform must already be in its final place.
void ShooterController::ResetAnimator(bool rebind) {
    duel::Animator* anim = Animator();
    if (!anim) return;
    anim->transform().SetPosition(transform().position());
    if (rebind) anim->Rebind();
    anim->transform().SetRotation(transform().rotation());
    anim->SetBool("victorious", false);
}

// Kinematic, realign, Active, restart: the arm's swing is dropped and the bodies begin again from
// the animated pose.
void ShooterController::ResetArmSwing() {
    SetMode(PuppetRig(), PuppetMode::Kinematic);
    ResetAnimator(false);
    SetMode(PuppetRig(), PuppetMode::Active);
    Restart(PuppetRig());
}

void ShooterController::SetStats(float maxHealth, float baseDamage) {
    baseMaxHealth.SetValue(maxHealth);
    basePowerValue.SetValue(baseDamage);
}

void ShooterController::SetSOHealthVariables(SharedRef<float> currentHealthValue,
                                             SharedRef<float> baseMaxHealthValue,
                                             SharedRef<float> /*currentHealthNormalized*/) {
    // The health bar's value normaliser on this object would be pointed at the same
    // values; the game has no such component yet, so only the shooter's own values change.
    baseMaxHealth = std::move(baseMaxHealthValue);
    currentHealth = std::move(currentHealthValue);
}

// ---- Activation, walking, turning ----------------------------------------------------------

void ShooterController::SetActive(bool value, bool shoot) {
    // A shooter with no health cannot be activated: SetActive(true) at 0 health follows the whole
    // path of a deactivation.
    const bool result = value && CurrentHealth() > 0;
    canShoot = result;
    active = result;
    // An unarmed shooter gets just the flags, the powerup call and the aim bones; the line, the
    // puppet's mode and the firing are left untouched.
    if (HasWeapon()) {
        if (!result) {
            if (trajectoryLine) trajectoryLine->Hide();
            // A deactivated enemy's pending shot is called off (it could not fire anyway).
            CancelPendingShot();
        } else {
            if (trajectoryLine) trajectoryLine->Show();
            // Must come before Shoot, since the recoil is an impulse on the gun's rigidbody.
            SetMode(PuppetRig(), PuppetMode::Active);
            if (shoot) {
                if (duel::Animator* anim = Animator()) anim->SetBool("victorious", false);
                ResetAnimator(false);
                if (isPlayer)
                    Shoot();
                else
                    OpenFireAsEnemy();
            } else {
                // Activated without a shot, an enemy has nothing scheduled; it opens fire when
                // SetActive is next called with shoot set.
                CancelPendingShot();
                if (ABTestManager::TouchPointAim) aiming = false;
            }
        }
    }
    // The powerup is told the outcome, not the request, so it hears false for a shooter that is
    // out of health.
    if (currentPowerup) currentPowerup->OnSetActive(result, shoot);
    SetAimSolverBones(puppet.Get());
}

void ShooterController::SetMoving(bool value) {
    // Set first, because the lines below and later shots read it; Shoot does not bend a bullet
    // towards the head while the shooter walks.
    moving = value;
    duel::Animator* anim = Animator();
    if (moving) {
        SetActive(false, false);
        if (anim) anim->SetBool("run", true);
        // Follows SetActive so that walking ends up kinematic, with the bodies following the run
        // animation.
        SetMode(PuppetRig(), PuppetMode::Kinematic);
        DespawnIfFlying(lastBulletShot.Get(), *this);
    } else {
        SetActive(true, false);
        if (anim) anim->SetBool("run", false);
        SetMode(PuppetRig(), PuppetMode::Active);
    }
    ResetAnimator(false);
    if (anim) {
        // While walking the path follower moves the shooter, so the animation must not move it as
        // well.
        anim->applyRootMotion = !moving;
        anim->SetBool("run", moving);
    }
    if (pathFollower) pathFollower->followSpeed = moving ? kWalkSpeed : 0.0f;
}

// The tween turns the transform over several frames. With callbacks the puppet is held Disabled
// and the model realigned at each update, and the shooter rejoins the fight at the end; without
// them just the transform turns.
void ShooterController::TurnToFace(const glm::vec3& point, float duration, bool withCallbacks,
                                   bool setActive, bool shoot) {
    Tween turn = TweenLookAt(transform(), point, duration, kWorldUp);
    turn.SetTarget(gameObject());
    if (!withCallbacks) return;
    turn.OnUpdate([this] {
        ResetAnimator(false);
        SetMode(PuppetRig(), PuppetMode::Disabled);
    });
    turn.OnComplete([this, setActive, shoot] {
        // Disabled and then Active, so the puppet's physics starts from the new facing. This comes
        // before SetActive, which may fire.
        SetMode(PuppetRig(), PuppetMode::Disabled);
        SetMode(PuppetRig(), PuppetMode::Active);
        ResetAnimator(false);
        // A player never fires on completing the turn, whatever shoot says; an enemy opens its
        // schedule.
        SetActive(setActive, shoot && !isPlayer);
    });
}

void ShooterController::LookAtOpponent(bool look, bool shoot, bool setActive) {
    if (pathFollower) {
        // Following the path and facing someone exclude each other: the follower would overwrite
        // the rotation. Passing false for look hands the shooter back to its path, as the flight
        // after a stage defeat does.
        pathFollower->follow = !look;
        pathFollower->applyDirectionRotation = !look;
    }
    if (!look || !opposingShooter) return;
    // No shot may leave during the half second of turning; TurnToFace sets the final activity when
    // it is done.
    SetActive(false, false);
    TurnToFace(opposingShooter->transform().position(), kTurnDuration, true, setActive, shoot);
}

void ShooterController::LookAtOpponentInstant(bool look, bool shoot) {
    if (pathFollower) {
        pathFollower->follow = !look;
        pathFollower->applyDirectionRotation = !look;
    }
    if (!look) return;
    SetActive(false, false);
    ResetAnimator(false);
    SetMode(PuppetRig(), PuppetMode::Disabled);
    // A turn of no duration: done now, so that a shot that follows leaves facing the opponent.
    if (opposingShooter) FaceAboutVertical(transform(), opposingShooter->transform().position());
    // Without shoot the shooter is left facing the opponent but inactive, with its puppet
    // Disabled, until a later call activates it.
    if (shoot) {
        SetMode(PuppetRig(), PuppetMode::Active);
        ResetAnimator(false);
        SetActive(true, true);
    }
}

void ShooterController::LookAtShop(Transform* shop) {
    // Leaves the walk without going through SetMoving, which would activate the shooter and show
    // its aiming line.
    moving = false;
    duel::Animator* anim = Animator();
    if (anim) anim->SetBool("run", false);
    ResetAnimator(false);
    if (anim) {
        anim->applyRootMotion = true;
        anim->SetBool("run", false);
    }
    if (pathFollower) {
        pathFollower->follow = false;
        pathFollower->applyDirectionRotation = false;
    }
    // Without callbacks the activity and the puppet's mode stay as they are.
    if (shop) TurnToFace(shop->position(), kTurnDuration, false, false, false);
}

// ---- Dance --------------------------------------------------------------------------------

void ShooterController::DoDance(float delay) {
    // Only a shooter in fair shape dances: with a maximum of 100, one at 50 does and one at 40
    // does not.
    if (!(static_cast<float>(CurrentHealth()) > 0.45f * BaseMaxHealth())) return;
    if (ABTestManager::DifferentControls || ABTestManager::DifferentControlsTap) aiming = false;
    StartRoutine(DanceSequence(delay));
}

Routine ShooterController::DanceSequence(float delay) {
    co_await WaitSeconds(delay);
    if (isPlayer && characterData && characterData->voice) {
        world().Get<SoundManager>().PlaySound(characterData->voice->JoySfx, transform().position());
    }
    // Deactivated before the dance so that no shot goes off during it and the aiming line is
    // hidden.
    SetActive(false, false);
    if (duel::Animator* anim = Animator()) anim->SetBool("victorious", true);
    duel::Puppet* rig = PuppetRig();
    if (!rig) co_return;
    const float blendTime = rig->BlendTime();
    // The short blend time must be set before the mode changes and last until the blend is over,
    // so the old value comes back only after the wait.
    rig->SetBlendTime(kDanceBlendTime);
    rig->SetMode(PuppetMode::Kinematic);
    co_await WaitSeconds(kDanceBlendTime);
    // The body may have been replaced during the wait.
    if (duel::Puppet* now = PuppetRig(); now == rig) rig->SetBlendTime(blendTime);
}

// ---- Props ----------------------------------------------------------------------------------

void ShooterController::LoseHeadwear() {
    if (headwearProp) {
        if (auto* collider = headwearProp->gameObject().GetComponentInChildren<Collider>(true)) {
            // The hat's collider goes on before the mount lets go, so the loose hat can collide as
            // it falls.
            collider->SetEnabled(true);
        }
    }
    if (PuppetPropMuscle* headMount = HeadPropMuscle()) headMount->ClearProp();
}

void ShooterController::DropWeapon() {
    if (HasWeapon()) {
        // Once the hand is empty, SetActive below skips its weapon part, so the line has to be
        // hidden here.
        RightHandPropMuscle()->ClearProp();
        if (trajectoryLine) trajectoryLine->Hide();
    }
    SetActive(false, false);
    if (duel::Animator* anim = Animator()) anim->SetTrigger("disarmed");
}

// ---- Powerup, freezing, dummy ------------------------------------------------------------------

void ShooterController::SetCurrentPowerup(const PowerupAsset* asset) {
    // The old powerup takes its effects back before the new one applies its own. A null asset
    // simply removes the powerup.
    if (currentPowerup) currentPowerup->Unset();
    currentPowerupAsset = asset;
    currentPowerup = asset ? asset->RepresentationTemplate(world()) : nullptr;
    if (currentPowerup) {
        currentPowerup->SetShooter(this);
        currentPowerup->OnSet();
    }
}

void ShooterController::SetIsFrozen(bool value) {
    // Counts overlapping freezes: two freezes and one thaw leave 1, still frozen; the second thaw
    // gives 0. A thaw at 0 changes nothing, so the count never goes negative. DoDie zeroes it
    // first to end all freezes at once.
    if (value || frozenCounter > 0) frozenCounter += value ? 1 : -1;
    const bool frozen = frozenCounter > 0;
    if (duel::Animator* anim = Animator()) anim->speed = frozen ? 0.0f : 1.0f;
    if (duel::Puppet* rig = PuppetRig()) {
        for (PuppetMuscle* muscle : rig->muscles()) {
            if (Rigidbody* body = muscle->rigidbody()) {
                // Locks rotation alone, so the limbs hold their pose while the bodies can still be
                // pushed along.
                body->SetConstraints(frozen ? RigidbodyConstraints::FreezeRotation
                                            : RigidbodyConstraints::None);
            }
        }
    }
}

void ShooterController::SetIsDummy(bool value) {
    // A dummy neither kills nor shoots, and the flags return together when the mode ends.
    // ResetShooter sets CanKill to true again, even for a dummy.
    CanKill = !value;
    canShoot = !value;
    isDummy = value;
    if (HasWeapon() && weaponProp) weaponProp->gameObject().SetActive(!value);
    SetActiveIfAny(dummy.Get(), value);
    SetActiveIfAny(shooterMesh.Get(), !value);
    // The mesh was switched just above, so this runs when leaving dummy mode and turns the
    // animator back on.
    if (shooterMesh && shooterMesh->activeSelf()) {
        if (duel::Animator* anim = Animator()) anim->SetEnabled(!value);
    }
    if (HasWeapon() && weaponProp) weaponProp->SetEnabled(!value);
}

// ---- One-of-a-kind effects --------------------------------------------------------------------

void ShooterController::PlayUniqueFX(TemplateRef effect, float timer) {
    if (!effect) return;
    // The template's name is the key, so two templates with the same name share one slot.
    const std::string& key = effect.name();
    auto it = currentUniqueFX.find(key);
    // An effect still playing is extended, not doubled. One that has finished may be back in the
    // pool, so a fresh one is spawned and replaces the entry.
    if (it != currentUniqueFX.end() && it->second && it->second->IsPlaying()) {
        it->second->ResetTimer();
        it->second->deathtimer = timer;
        return;
    }
    GameObject* spawned = world().Get<ObjectPool>().Spawn(effect, transform().position(),
                                                          Euler(0.0f, 0.0f, 0.0f), &transform());
    despawnMe* fx = spawned ? spawned->GetComponent<despawnMe>() : nullptr;
    if (fx) fx->deathtimer = timer;
    // Without a despawnMe component null is stored, and the next call with this effect spawns
    // again.
    currentUniqueFX[key] = fx;
}

void ShooterController::CancelUniqueFX(TemplateRef effect) {
    if (!effect) return;
    auto it = currentUniqueFX.find(effect.name());
    // An effect that is no longer playing is left alone, since its pooled object may already be
    // back for reuse.
    if (it == currentUniqueFX.end() || !it->second || !it->second->IsPlaying()) return;
    it->second->Despawn();
    currentUniqueFX.erase(it);
}

}  // namespace duel
