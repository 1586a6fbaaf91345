/*
 * Stores a sphere's local radius, announces changes through ShapeChanged, and computes the scaled
 * geometry on request.
 */
#include "platform/rigidbody/SphereCollider.h"

#include <glm/common.hpp>

#include <algorithm>

namespace duel {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderGeometry SphereCollider::LocalGeometry(const glm::vec3& lossyScale) const {
    const glm::vec3 s = glm::abs(lossyScale);
    // With scale (-2, 1, 3), radius 0.5 becomes 1.5; the centre keeps the scale's sign, so its x
    // is mirrored.
    return ColliderGeometry::Sphere(radius_ * std::max({s.x, s.y, s.z}), lossyScale * center());
}

}  // namespace duel
