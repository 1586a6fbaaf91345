#pragma once
// ShooterPowerup: the base of every powerup behaviour. A shooter holds at most one and
// calls its hooks at fixed points of its own life; the base does nothing in every
// hook, so a concrete powerup overrides only those it needs.
//
// Hooks, in the order of their slots, and when the shooter calls them:
//   OnShoot(bullet, muzzleFlash)  a shot's bullet is spawned and set up, before the recoil
//   OnHit(body, muscle, point, by) this shooter is hit, before the damage is computed
//   ModifyDamage(damage)          the damage this shooter takes (the result is truncated)
//   ModifyRecoilForce(force)      the recoil impulse of a shot (world vector)
//   ModifyRecoilTorque(torque)    the recoil torque impulse of a shot (world vector)
//   DoHeadshotDetect()            false: this shooter's shots send no "Headshot"
//   OnStart()                     the shooter's first frame, after the powerup is assigned again
//   OnSetActive(active, shoot)    the end of every (de)activation
//   OnSet()                       the powerup is assigned to a shooter
//   Unset()                       the powerup is taken away or replaced
//   Reset()                       the end of every reset of the shooter to a spawn point
//   OverrideSetWeapon(weapon)     first thing in every weapon change: the weapon equipped
//   OnSetWeapon(weapon, ...)      last thing in every weapon change (also when unchanged)
//   OnDeath()                     the end of the shooter's defeat
//   OnInputDown() / OnInputUp()   the player's touch, in the physical swing scheme only
//   OnUpdate()                    every frame
//
// `shooter` is the shooter served now: the one assigned last (one component serves
// every shooter given the same asset, see PowerupAsset).

#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/graphics/ShaderKind.h"
#include "platform/math/Color.h"

namespace duel {

class BulletController;
class GameObject;
class IDamaging;
class PuppetMuscle;
class Rigidbody;
class ShooterController;
struct WeaponAsset;

class ShooterPowerup : public Component {
  public:
    Ref<ShooterController> shooter;

    ShooterController* Shooter() const;
    void SetShooter(ShooterController* value);

    virtual void OnShoot(BulletController* /*bullet*/, GameObject* /*muzzleFlash*/) {}
    virtual void OnHit(Rigidbody* /*rigidbody*/, PuppetMuscle* /*muscle*/,
                       const glm::vec3& /*contactPoint*/, IDamaging* /*damagingObject*/) {}
    virtual float ModifyDamage(float damage) { return damage; }
    virtual glm::vec3 ModifyRecoilForce(const glm::vec3& force) { return force; }
    virtual glm::vec3 ModifyRecoilTorque(const glm::vec3& torque) { return torque; }
    virtual bool DoHeadshotDetect() { return true; }
    virtual void OnStart() {}
    virtual void OnSetActive(bool /*active*/, bool /*shoot*/) {}
    virtual void OnSet() {}
    virtual void Unset() {}
    virtual void Reset() {}
    virtual const WeaponAsset* OverrideSetWeapon(const WeaponAsset* newWeapon) { return newWeapon; }
    virtual void OnSetWeapon(const WeaponAsset* /*newWeapon*/,
                             std::optional<ShaderKind> /*replacementShader*/, Color /*toonyColor*/,
                             bool /*flash*/) {}
    virtual void OnDeath() {}
    virtual void OnInputDown() {}
    virtual void OnInputUp() {}
    virtual void OnUpdate() {}
};

}  // namespace duel
