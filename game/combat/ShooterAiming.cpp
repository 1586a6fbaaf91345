// ShooterController: the aim direction in the duel plane, the sweep of the sweep schemes
// and its blend, the arm's stiffness, the aim solver's bone chain, and the per-frame
// step that turns the player's touch into aiming and shots under each control scheme.
//
// The schemes (A/B switches, read live every frame):
//   none of them           the physical swing: the arm hangs loose and a touch fires along
//                          wherever the swinging gun points
//   DifferentControls      hold to sweep the arm up and down, release to fire
//   DifferentControlsTap   the arm sweeps all the time, a tap fires
//   TouchPointAim          tap the point to shoot at; the shot follows 0.2 s later

#include "game/combat/ShooterController.h"

#include <array>
#include <span>

#include "game/combat/ShooterInternal.h"
#include "game/combat/ShooterPowerup.h"
#include "game/combat/ShooterRules.h"
#include "game/data/ABTestManager.h"
#include "platform/assets/NodeSpec.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/CharacterPuppet.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/tween/TweenManager.h"

namespace duel {

namespace {
constexpr float kTouchShotDelay = 0.2f;    // seconds of real time from a valid tap to the shot
constexpr float kTouchMinDistance = 0.7f;  // a tap this close to the shoulder is refused
constexpr float kTouchTargetReach = 5.0f;  // the aim target goes this far beyond the tap
constexpr float kMuzzleTemplateReach = 100.0f;

bool AnySweepScheme() {
    return ABTestManager::DifferentControls || ABTestManager::DifferentControlsTap;
}
bool AnyAimScheme() {
    return AnySweepScheme() || ABTestManager::TouchPointAim;
}
}  // namespace

glm::vec3 ShooterController::GetAim() const {
    // The plane goes through the muzzle, where the shot leaves: through the prop's origin,
    // a muzzle turned a little out of the plane would send every shot that far beside the
    // opponent while the line, seen from the side, shows it on the body.
    const bool muzzle = weaponProp && muzzleFlashSpawn;
    const glm::vec3 from = muzzle       ? muzzleFlashSpawn->position()
                           : weaponProp ? weaponProp->transform().position()
                                        : transform().position();
    const glm::vec3 forward = muzzle ? muzzleFlashSpawn->forward() : transform().forward();
    // Without an opponent there is no duel plane: the gun's own direction is the aim.
    if (!opposingShooter) return forward;
    const glm::vec3 normal = glm::cross(opposingShooter->transform().position() - from, kWorldUp);
    return ProjectOnPlane(forward, normal);
}

void ShooterController::SetAimSolverBones(CharacterPuppet* body) {
    if (!body || !aimSolver) return;
    // Every activation sets the chain again: on the stack, not the heap.
    std::array<Transform*, 3> bones{};
    std::size_t count = 0;
    for (const Ref<PuppetMuscle>& joint : body->ArmJoints()) {
        if (count == bones.size()) break;
        if (joint && joint->target) bones[count++] = joint->target.Get();
    }
    aimSolver->aimTransform = meshRootMuzzleFlashTransform;
    if (count == 0) return;
    aimSolver->SetChain(std::span<Transform* const>(bones.data(), count), bones[0]->parent());
    for (int i = 0; i < aimSolver->boneCount(); ++i)
        aimSolver->SetBoneWeight(i, i == 0 ? 1.0f : i == 1 ? 0.1f : 0.0f);
}

void ShooterController::SetArmPinWeight(float pinWeight, float muscleDamper, float muscleWeight) {
    if (isDummy) return;
    auto set = [&](PuppetMuscle* muscle) {
        muscle->pinWeight = pinWeight;
        muscle->muscleDamper = muscleDamper;
        muscle->muscleWeight = muscleWeight;
    };
    duel::Puppet* rig = PuppetRig();
    for (const Ref<PuppetMuscle>& joint : ArmJoints()) {
        if (joint && rig && rig->Owns(joint.Get())) set(joint.Get());
    }
    if (PuppetPropMuscle* hand = RightHandPropMuscle()) {
        if (PuppetMuscle* muscle = hand->muscle()) set(muscle);
    }
}

void ShooterController::RelaxArm() {
    aimWeight = 0.0f;
    SetArmPinWeight(0.0f, 2.0f, 0.07f);
    if (aimSolver) aimSolver->SetPositionWeight(0.0f);
}

Transform* ShooterController::AimTarget() const {
    if (!aimRotator || aimRotator->transform().childCount() == 0) return nullptr;
    return aimRotator->transform().GetChild(0);
}

void ShooterController::AimInit() {
    if (!aimRotator) return;
    Transform& rotator = aimRotator->transform();
    rotator.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The muzzle-flash template's own position enters here; with the template at the
    // origin this is just the aim direction.
    glm::vec3 stored(0.0f);
    if (muzzleFlash && muzzleFlash.get()->root().position)
        stored = *muzzleFlash.get()->root().position;
    const glm::vec3 d = stored + kMuzzleTemplateReach * GetAim();
    const float angle = SignedAngle(rotator.forward(), d, rotator.right());
    rotator.SetLocalRotation(Euler(aimAngle, 0.0f, 0.0f));
    if (!ABTestManager::DifferentControlsTap) aimAngle = angle;
    if (ABTestManager::DifferentControls) aimingUp = aimAngle >= upperRotationCap;
}

void ShooterController::SweepStep() {
    aimingUp = shooter_rules::SweepAimingUp(aimAngle, aimingUp, upperRotationCap, lowerRotationCap);
    aimAngle = shooter_rules::SweepAngle(aimAngle, aimingUp, aimWeight, aimSpeed);
    if (aimRotator) aimRotator->transform().SetLocalRotation(Euler(aimAngle, 0.0f, 0.0f));
}

void ShooterController::BlendAim(float rate, bool setPositionWeight) {
    aimWeight = shooter_rules::BlendAimWeight(aimWeight, rate);
    SetArmPinWeight(aimWeight, 1.0f, 0.0f);
    if (setPositionWeight && aimSolver) aimSolver->SetPositionWeight(1.0f);
}

void ShooterController::AimingStep() {
    Input& input = world().Get<Input>();
    if (!AnyAimScheme()) {
        // The physical swing: the arm hangs and swings under physics, recoil sets it moving.
        RelaxArm();
        if (!isPlayer) return;
        if (input.GetPointerDown()) {
            if (currentPowerup) currentPowerup->OnInputDown();
            Shoot();
        }
        if (input.GetPointerUp() && currentPowerup) currentPowerup->OnInputUp();
        return;
    }
    if (CurrentHealth() > 0 && active) {
        const bool dc = ABTestManager::DifferentControls;
        const bool dct = ABTestManager::DifferentControlsTap;
        bool wish = false;
        if (dc || dct) {
            wish = dc ? input.GetPointer() && canShoot : true;
            const bool fireTouch = dc ? input.GetPointerUp() : input.GetPointerDown();
            // The shot needs `aiming` from an earlier frame: a release in the frame of
            // the press fires nothing.
            if (fireTouch && isPlayer && aiming) Shoot();
        } else {
            wish = input.GetPointerDown() && canShoot;
        }
        if (input.GetPointerDown() && (dc || dct)) AimInit();
        if (dc) {
            if (isPlayer)
                aiming = wish;
            else if (!canShoot)
                aiming = false;
        } else if (dct || (isPlayer && !aiming)) {
            aiming = wish;
        }
        if (aiming) {
            if (ABTestManager::TouchPointAim) {
                if (isPlayer)
                    AimAndShootFromTouchPoint();
                else
                    AimAndShootRandom();
            } else {
                SweepStep();
            }
            BlendAim(shooter_rules::AimBlendRate(dc, dct, isPlayer), true);
            return;
        }
    }
    RelaxArm();
}

void ShooterController::SetAiming(bool aim) {
    const bool allowed =
        aim && CurrentHealth() > 0 && active && (!ABTestManager::DifferentControls || canShoot);
    if (!allowed) {
        aiming = false;
        RelaxArm();
        return;
    }
    if (!aiming) AimInit();
    aiming = true;
    SweepStep();
    BlendAim(ABTestManager::DifferentControls ? 0.5f : 0.1f, false);
}

void ShooterController::AimAndShootFromTouchPoint() {
    if (waitingToShoot) return;
    Transform* shoulder = aimSolver ? aimSolver->GetBoneTransform(0) : nullptr;
    Camera* camera = Camera::main(world());
    bool valid = false;
    if (shoulder && camera) {
        const glm::vec3 planePoint = shoulder->position();
        const glm::vec3 normal = -transform().right();
        const Ray ray = camera->ScreenPointToRay(world().Get<Input>().pointerPosition());
        const float facing = glm::dot(normal, ray.direction);
        if (std::abs(facing) > 1e-6f) {
            const float distance = glm::dot(normal, planePoint - ray.origin) / facing;
            if (distance >= 0.0f) {
                const glm::vec3 p = ray.GetPoint(distance);
                valid = glm::dot(p - transform().position(), transform().forward()) > 0.0f &&
                        Distance(p, planePoint) >= kTouchMinDistance;
                if (valid) {
                    if (Transform* target = AimTarget()) {
                        target->SetPosition(p +
                                            kTouchTargetReach * NormalizedOrZero(p - planePoint));
                    }
                }
            }
        }
    }
    if (!valid) {
        aiming = false;
        return;
    }
    StartRandomAimShot(kTouchShotDelay);
}

void ShooterController::StartRandomAimShot(float realDelay) {
    waitingToShoot = true;
    // The shot itself waits for this frame's LateUpdate: tweens run while the body's
    // bones are back in their animated pose, and the gun must be read where the ragdoll
    // holds it (see RunDueDelayedShot).
    randomAimCall_ = world().Get<TweenManager>().DelayedCall(
        realDelay, [this] { delayedShotDue_ = true; }, true);
    randomAimCall_.SetTarget(gameObject());
    randomAimCall_.OnKill([this] {
        if (delayedShotDue_) return;  // completed: the shot is on its way
        aiming = false;
        waitingToShoot = false;
    });
}

void ShooterController::RunDueDelayedShot() {
    if (!delayedShotDue_) return;
    delayedShotDue_ = false;
    Shoot();
    aiming = false;
    waitingToShoot = false;
}

}  // namespace duel
