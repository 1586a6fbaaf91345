#pragma once
// Small helpers shared by the ShooterController's source files (not part of its
// public surface).

#include <glm/vec3.hpp>

#include "platform/puppet/PuppetMode.h"

namespace duel {

class BulletController;
class GameObject;
class Puppet;
class ShooterController;
class TrajectoryLineController;
class Transform;

namespace shooter_internal {

// The muzzle of a trajectory line: its origin transform, or its own when unset.
Transform* LineOrigin(TrajectoryLineController* line);
// `bullet` is still flying for `owner`: pooled bullets are reused, so one that came
// back from the pool and left again for someone else is not `owner`'s any more.
bool IsFlyingFor(BulletController* bullet, const ShooterController& owner);
// Despawns `owner`'s last bullet when it is still flying.
void DespawnIfFlying(BulletController* bullet, const ShooterController& owner);
void SetMode(Puppet* puppet, PuppetMode mode);
// Switching the Puppet component off and on again starts it over (bodies at the targets).
void Restart(Puppet* puppet);
// Turns `t` about the world vertical so that its flattened forward points at the
// flattened `point` (nothing for a point straight above or below).
void FaceAboutVertical(Transform& t, const glm::vec3& point);
void SetActiveIfAny(GameObject* object, bool active);

}  // namespace shooter_internal
}  // namespace duel
