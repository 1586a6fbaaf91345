#include "platform/graphics/Bounds.h"

#include <glm/common.hpp>

#include <cmath>

namespace duel {

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    const glm::vec3 lo = glm::min(min, max);
    const glm::vec3 hi = glm::max(min, max);
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Bounds::Encapsulate(const glm::vec3& point) {
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const glm::vec3 d = glm::abs(other.center - center);
    const glm::vec3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

Bounds TransformBounds(const glm::mat4& m, const Bounds& local) {
    // The box's centre moves with the matrix; its reach on each world axis is the
    // sum of the absolute matrix columns weighted by the local half-extents.
    const glm::vec3 center = glm::vec3(m * glm::vec4(local.center, 1.0f));
    glm::vec3 extents{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        extents += glm::abs(glm::vec3(m[axis])) * local.extents[axis];
    }
    return Bounds{center, extents};
}

}  // namespace duel
