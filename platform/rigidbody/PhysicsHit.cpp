/*
 * Gives a hit's transform from its rigidbody, or from its collider, which must then be non-null.
 */
#include "platform/rigidbody/PhysicsHit.h"

#include "platform/core/GameObject.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

Transform& PhysicsHit::transform() const {
    return rigidbody ? rigidbody->transform() : collider->transform();
}

}  // namespace duel
