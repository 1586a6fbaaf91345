#pragma once
// Bounds: an axis-aligned box, by centre and half-extents (metres). Renderers give
// their world bounds as one, so the render module can cull without walking shapes.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace duel {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size on each axis, never negative

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }

    // Grows to take the point or box in (a box at the origin of size 0 takes the origin in too).
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    // Faces count as inside.
    bool Contains(const glm::vec3& point) const;
    bool Intersects(const Bounds& other) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The smallest axis-aligned box holding `local` once transformed by `m` (any affine matrix).
Bounds TransformBounds(const glm::mat4& m, const Bounds& local);

}  // namespace duel
