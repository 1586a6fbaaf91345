/*
 * Resolves the other side of a touch to its object, preferring the rigidbody; without one,
 * collider must not be null.
 */
#include "platform/rigidbody/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

GameObject& Collision::gameObject() const {
    return rigidbody ? rigidbody->gameObject() : collider->gameObject();
}

Transform& Collision::transform() const {
    return gameObject().transform();
}

}  // namespace duel
