/*
 * Gives the shooter's source files small steps that accept a missing object and then do nothing,
 * so callers can pass a field's pointer on untested. Bullets are checked for their owner before
 * removal, because the pool reuses them.
 */
#include "game/combat/ShooterInternal.h"

#include <cmath>

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/combat/TrajectoryLineController.h"
#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"
#include "platform/puppet/Puppet.h"

namespace duel::shooter_internal {

Transform* LineOrigin(TrajectoryLineController* line) {
    if (!line) return nullptr;
    return line->originTransform ? line->originTransform.Get() : &line->transform();
}

bool IsFlyingFor(BulletController* bullet, const ShooterController& owner) {
    return bullet && bullet->gameObject().activeInHierarchy() &&
           !bullet->gameObject().destroyQueued() && bullet->Shooter() == &owner;
}

void DespawnIfFlying(BulletController* bullet, const ShooterController& owner) {
    if (IsFlyingFor(bullet, owner)) bullet->Despawn();
}

void SetMode(Puppet* puppet, PuppetMode mode) {
    if (puppet) puppet->SetMode(mode);
}

// Goes through SetEnabled on the same component, so callers set mode and state first and restart
// last.
void Restart(Puppet* puppet) {
    if (!puppet) return;
    puppet->SetEnabled(false);
    puppet->SetEnabled(true);
}

void FaceAboutVertical(Transform& t, const glm::vec3& point) {
    glm::vec3 to = point - t.position();
    to.y = 0.0f;
    glm::vec3 forward = t.forward();
    forward.y = 0.0f;
    // Below this length a flattened direction has no usable angle, so the rotation stays as it is.
    if (glm::length(to) < 1e-5f || glm::length(forward) < 1e-5f) return;
    const float angle = SignedAngle(forward, to, kWorldUp);
    // Multiplying on the left turns about the world's vertical, so an existing tilt is kept.
    t.SetRotation(AngleAxis(angle, kWorldUp) * t.rotation());
}

void SetActiveIfAny(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace duel::shooter_internal
