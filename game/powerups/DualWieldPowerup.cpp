/*
 * Mounts a copy of the shooter's weapon on the left-hand prop muscle and answers each shot with a
 * second bullet from it. OnSet re-applies the current weapon, so a gun already in hand goes
 * through OnSetWeapon like any later change. weaponProp, trajectoryLine and muzzleFlashSpawn are
 * set together there and cleared together in DropSecondGun; OnShoot leaves the shot single when
 * the prop or the muzzle is absent. OnUpdate and OnShoot both take their direction from GetAim, so
 * the drawn line and the bullet's unbent path agree.
 */
#include "game/powerups/DualWieldPowerup.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/combat/WeaponRepresentation.h"
#include "game/data/WeaponAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/pool/ObjectPool.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

namespace {

// A line without an origin of its own uses its own transform as the muzzle. The result is null
// only when there is no line, and then OnShoot fires no second bullet.
Transform* LineOrigin(TrajectoryLineController* line) {
    if (!line) return nullptr;
    return line->originTransform ? line->originTransform.Get() : &line->transform();
}

// The renderers of a gun: under its representation and under its prop's mesh root,
// which rides on the hand bone while held.
std::vector<MeshRenderer*> GunRenderers(GameObject& representation, PuppetProp* prop) {
    std::vector<MeshRenderer*> found = representation.GetComponentsInChildren<MeshRenderer>(true);
    if (prop && prop->MeshRoot()) {
        for (MeshRenderer* r :
             prop->MeshRoot()->gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
            // The mesh root can still sit under the representation, where the first search has
            // already met its renderers; this check keeps each renderer in the list once.
            if (std::find(found.begin(), found.end(), r) == found.end()) found.push_back(r);
        }
    }
    return found;
}

}  // namespace

// Constructor and destructor are defined here, where WeaponAsset.h is included, because the
// unique_ptr in secondWeapon needs the complete type to delete it.
DualWieldPowerup::DualWieldPowerup() = default;
DualWieldPowerup::~DualWieldPowerup() = default;

void DualWieldPowerup::SetArmPinWeight(float pinWeight, float muscleDamper, float muscleWeight) {
    ShooterController* owner = Shooter();
    Puppet* rig = owner ? owner->PuppetRig() : nullptr;
    if (!rig) return;
    for (const Ref<PuppetMuscle>& joint : owner->LeftArmJoints()) {
        // Joints that the current rig does not own are left untouched, as are empty entries in the
        // list.
        if (!joint || !rig->Owns(joint.Get())) continue;
        joint->pinWeight = pinWeight;
        joint->muscleDamper = muscleDamper;
        joint->muscleWeight = muscleWeight;
    }
}

bool DualWieldPowerup::HoldsSecondGun() const {
    return static_cast<bool>(weaponProp);
}

void DualWieldPowerup::OnSet() {
    LoosenArm();
    ShooterController* owner = Shooter();
    if (owner && owner->CurrentWeapon())
        owner->SetWeapon(owner->CurrentWeapon(), std::nullopt, Color::White(), true);
}

void DualWieldPowerup::DropSecondGun() {
    if (PuppetProp* prop = weaponProp.Get()) {
        // The hand lets go first, so it is not left holding a prop whose objects are being
        // destroyed. The mesh root is destroyed separately because it rides on the hand bone while
        // held and would not go with the prop's own object.
        if (PuppetPropMuscle* holder = prop->holder()) holder->ClearProp();
        if (Transform* meshRoot = prop->MeshRoot()) world().Destroy(&meshRoot->gameObject());
        world().Destroy(&prop->gameObject());
    }
    // Clearing the references makes HoldsSecondGun false at once, so OnShoot, OnUpdate and
    // OnSetActive treat the gun as gone.
    weaponProp = nullptr;
    trajectoryLine = nullptr;
    muzzleFlashSpawn = nullptr;
}

void DualWieldPowerup::OnSetWeapon(const WeaponAsset* newWeapon,
                                   std::optional<ShaderKind> replacementShader, Color toonyColor,
                                   bool flash) {
    LoosenArm();
    ShooterController* owner = Shooter();
    if (!owner) return;
    PuppetPropMuscle* leftHand = owner->LeftHandPropMuscle();
    Puppet* rig = owner->PuppetRig();
    if (!newWeapon || !leftHand || !rig || owner->IsDummy()) {
        // Nothing to copy, or nothing to hold the copy: no second gun.
        DropSecondGun();
        return;
    }
    // The powerup owns this copy, and assigning it frees the one made for the previous weapon. The
    // representation below is instantiated from the copy's template.
    secondWeapon = std::make_unique<WeaponAsset>(*newWeapon);
    GameObject* representation = nullptr;
    if (secondWeapon->representationTemplate) {
        representation = world().Get<AssetDatabase>().Instantiate(
            secondWeapon->representationTemplate, &owner->transform());
    }
    if (representation) {
        // Beside the shooter, not under it: it falls as a loose object when dropped.
        representation->transform().SetParent(nullptr, true);
        const int layer =
            world().layers().NameToLayer(ShooterController::FALLING_OBJECT_LAYER_NAME);
        if (layer >= 0) representation->SetLayer(layer);
    }
    // The ragdoll is off while the old prop is taken away and the new one mounted. Nothing between
    // here and SetEnabled(true) may return early, or the shooter's ragdoll would stay disabled;
    // that is why the check for a missing representation comes after it.
    rig->SetEnabled(false);
    DropSecondGun();
    if (representation) {
        weaponProp = representation->GetComponentInChildren<PuppetProp>(true);
        trajectoryLine = representation->GetComponentInChildren<TrajectoryLineController>(true);
        muzzleFlashSpawn = LineOrigin(trajectoryLine.Get());
        leftHand->SetProp(weaponProp.Get());
    }
    rig->SetEnabled(true);
    if (!representation) return;
    if (flash) {
        if (auto* look = representation->GetComponentInChildren<WeaponRepresentation>(true))
            look->Flash();
    }
    if (replacementShader) {
        // This runs after SetProp, when the mesh root may already have moved to the hand bone, so
        // searching the representation alone could miss the gun's visible meshes.
        for (MeshRenderer* r : GunRenderers(*representation, weaponProp.Get())) {
            Material& m = r->material();
            m.shader = *replacementShader;
            m.rampSmooth = 1.0f;
            m.shadowColor = toonyColor;
        }
    }
}

glm::vec3 DualWieldPowerup::GetAim() const {
    ShooterController* owner = Shooter();
    const Transform* muzzle = muzzleFlashSpawn.Get();
    const Transform& from = muzzle ? *muzzle : transform();
    const glm::vec3 forward = from.forward();
    ShooterController* opponent = owner ? owner->OpposingShooter() : nullptr;
    if (!opponent) return forward;
    // The normal is horizontal and at right angles to the line towards the opponent, so projecting
    // onto its plane removes sideways swing and keeps the up and down part. With a normal along z,
    // a forward of (0.8, 0, 0.6) becomes (0.8, 0, 0), whose length of 0.8 gives a bullet speed of
    // 30 * 0.8 = 24.
    const glm::vec3 normal =
        glm::cross(opponent->transform().position() - from.position(), kWorldUp);
    return ProjectOnPlane(forward, normal);
}

void DualWieldPowerup::OnShoot(BulletController* bullet, GameObject* muzzleFlash) {
    ShooterController* owner = Shooter();
    // Leaving before the multiplier is touched keeps the shooter's own damage on the first bullet
    // when there is no second gun to share it with.
    if (!bullet || !owner || !HoldsSecondGun() || !muzzleFlashSpawn) return;
    // This sets the multiplier rather than scaling it: at the default 0.75 the pair carries 1.5
    // between them if both hit.
    bullet->SetDamageMultiplier(damageMultiplierPerBullet);
    ObjectPool& pool = world().Get<ObjectPool>();
    const glm::vec3 m = muzzleFlashSpawn->position();
    if (muzzleFlash) pool.Spawn(owner->MuzzleFlash(), m, weaponProp->transform().rotation());

    const glm::vec3 aim = GetAim();
    GameObject* spawned = pool.Spawn(owner->ShotBulletTemplate(), m, IdentityRotation());
    BulletController* second = spawned ? spawned->GetComponent<BulletController>() : nullptr;
    if (!second) {
        // A spawned object without a BulletController cannot fly as a shot, so it goes back to the
        // pool instead of staying at the muzzle.
        if (spawned) pool.Despawn(spawned);
        return;
    }
    second->velocity = bulletSpeed * aim;
    const glm::vec3 at = second->transform().position();
    // The head and explosive checks both use the straight aim and the second bullet's own radius,
    // before any headshot bend changes the velocity.
    ShooterController* target = owner->GetOpponentAimedAtHeadThrough(at, aim, second->radius);
    if (owner->IsPlayer() && owner->IsAimedAtExplosiveThrough(at, aim, second->radius))
        world().Get<EventBus>().Send("ExplosiveHit", spawned);
    second->Init();
    second->SetShooter(owner);
    second->SetOpponents(bullet->Opponents());
    // A shooter on the move gets neither the bend nor the headshot event, even when the aim passes
    // through the head.
    if (target && target->Head() && !owner->Moving()) {
        const glm::vec3 toHead =
            NormalizedOrZero(target->Head()->position() - second->transform().position());
        // The bend blends directions without normalising, so it can slow the bullet a little. With
        // aim (1, 0, 0), a head direction of (0.8, 0.6, 0) and a bend of 0.6, the result is (0.88,
        // 0.36, 0), about 0.95 long, or roughly 28.5 at speed 30.
        second->velocity = bulletSpeed * Lerp(aim, toHead, headshotBend);
        owner->SendHeadshotEvent(spawned);
    }
    // Read back from the first bullet, so both deal the same damage.
    second->SetDamageMultiplier(bullet->DamageMultiplier());

    if (Rigidbody* gun = weaponProp->rigidbody()) {
        const Transform& g = weaponProp->transform();
        // Recoil is taken along the gun's current axes, so a gun that has swung upwards is pushed
        // back along its tilted barrel. The torque below is passed as it stands, without turning
        // it by those axes.
        gun->AddForce(-recoilBack * g.forward() + recoilUp * g.up(), ForceMode::Impulse);
        gun->AddTorque(recoilTorque, ForceMode::Impulse);
    }
    if (trajectoryLine) trajectoryLine->Blink();
}

void DualWieldPowerup::OnSetActive(bool active, bool /*shoot*/) {
    // Loosened again on activation, so the arm hangs slack even if its muscle values were changed
    // in the meantime.
    if (active) LoosenArm();
    if (!trajectoryLine) return;
    if (active)
        trajectoryLine->Show();
    else
        trajectoryLine->Hide();
}

void DualWieldPowerup::OnDeath() {
    if (trajectoryLine) trajectoryLine->Hide();
}

void DualWieldPowerup::OnUpdate() {
    // A hidden line is not aimed; once shown, it is aimed at the next update.
    if (trajectoryLine && !trajectoryLine->IsHidden()) trajectoryLine->SetAim(GetAim());
}

void DualWieldPowerup::Unset() {
    // The arm returns to fixed weights of 1, not to values saved before loosening, so a joint
    // tuned otherwise does not get its earlier numbers back.
    SetArmPinWeight(1.0f, 1.0f, 1.0f);
    DropSecondGun();
    secondWeapon.reset();
}

}  // namespace duel
