/*
 * Absorbs one head hit per reset through two flags shared by OnHit and ModifyDamage, where OnHit
 * must run first for the same hit.
 */
#include "game/powerups/HeadshotShieldPowerup.h"

#include "game/combat/ShooterController.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/World.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"

namespace duel {

void HeadshotShieldPowerup::OnSet() {
    // Must run before Reset puts the helmet on; the comparison keeps a second OnSet from recording
    // the helmet itself as the earlier headwear.
    if (ShooterController* owner = Shooter(); owner && owner->CurrentHeadwear() != headwear)
        headwearBefore_ = owner->CurrentHeadwear();
    Reset();
}

void HeadshotShieldPowerup::Reset() {
    isHeadHit = false;
    shieldDestroyed = false;
    if (ShooterController* owner = Shooter()) owner->SetHeadwear(headwear, false);
}

void HeadshotShieldPowerup::OnHit(Rigidbody* /*rigidbody*/, PuppetMuscle* muscle,
                                  const glm::vec3& contactPoint, IDamaging* /*damagingObject*/) {
    isHeadHit = muscle && muscle->group == MuscleGroup::Head;
    // The shield is not marked destroyed here, since ModifyDamage still has to see it armed to
    // cancel this hit's damage; it sets the flag itself.
    if (!isHeadHit || shieldDestroyed) return;
    world().Get<SoundManager>().PlaySound(impactSound, contactPoint);
    if (ShooterController* owner = Shooter()) owner->LoseHeadwear();
}

float HeadshotShieldPowerup::ModifyDamage(float damage) {
    if (isHeadHit && !shieldDestroyed) {
        shieldDestroyed = true;
        return 0.0f;
    }
    return damage;
}

void HeadshotShieldPowerup::Unset() {
    ShooterController* owner = Shooter();
    if (!owner) return;
    owner->SetHeadwear(headwearBefore_, false);
    owner->ResetHeadWear();
    headwearBefore_ = nullptr;
}

}  // namespace duel
