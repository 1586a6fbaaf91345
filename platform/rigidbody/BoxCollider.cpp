/*
 * Scales the box by the object: a negative scale still gives positive edges but mirrors the
 * centre.
 */
#include "platform/rigidbody/BoxCollider.h"

#include <glm/common.hpp>

namespace duel {

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

ColliderGeometry BoxCollider::LocalGeometry(const glm::vec3& lossyScale) const {
    return ColliderGeometry::Box(size_ * glm::abs(lossyScale), lossyScale * center());
}

}  // namespace duel
