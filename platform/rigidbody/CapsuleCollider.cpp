/*
 * Turns a capsule's radius, height and direction into world-unit geometry under the object's
 * scale. The setters store the value first and then call ShapeChanged, which passes it on only
 * while the collider is in the simulation.
 */
#include "platform/rigidbody/CapsuleCollider.h"

#include <glm/common.hpp>

#include <algorithm>

namespace duel {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = direction >= 0 && direction <= 2 ? direction : 1;
    ShapeChanged();
}

ColliderGeometry CapsuleCollider::LocalGeometry(const glm::vec3& lossyScale) const {
    // Sizes use the scale's magnitude, so a mirrored object (negative scale) still gets a positive
    // radius and height; the centre below keeps the sign and moves to the mirrored side.
    const glm::vec3 s = glm::abs(lossyScale);
    // Checked again because RegisterPhysicsTypes, a friend, can reach the field without
    // SetDirection, and an index outside 0..2 would read past the vector.
    const int axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
    const float along = s[axis];
    // With the defaults (radius 0.5, height 2, y axis) and scale (1, 0.25, 3), across is 3 and the
    // radius 1.5; the scaled height 0.5 is then raised to the diameter, 3.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = radius_ * across;
    // The height counts both caps, so it is never below the diameter.
    const float height = std::max(height_ * along, 2.0f * radius);
    return ColliderGeometry::Capsule(radius, height, static_cast<ColliderGeometry::Axis>(axis),
                                     lossyScale * center());
}

}  // namespace duel
