#pragma once
// Internal to the physics world: one collider's shape placed in world space, with the
// exact geometry the queries are built on (closest point, bounds, ray and sphere sweeps).
//
// The sweeps are computed in double precision: a thin cast from far away (a 0.05 radius
// sphere cast over 200 units) loses its answer to cancellation in single precision.

#include "platform/physics/Aabb.h"
#include "platform/physics/ColliderGeometry.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace duel::physics_internal {

struct WorldShape {
    ColliderGeometry::Shape shape = ColliderGeometry::Shape::Sphere;
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};         // columns: the collider's local axes in world space
    float radius = 0.0f;          // sphere and capsule
    float halfSegment = 0.0f;     // capsule: half the distance between the cap centres
    int axis = 1;                 // capsule: which column of `axes` the segment runs along
    glm::vec3 halfExtents{0.0f};  // box

    // `geometry` is assumed validated. The frame is the collider's own frame in world
    // space (the owner's pose with the geometry's centre and rotation already applied).
    static WorldShape Make(const ColliderGeometry& geometry, glm::vec3 framePosition,
                           glm::quat frameRotation);

    Aabb Bounds() const;
    // The nearest point of the solid shape; p itself (bit for bit) when inside or on it.
    glm::vec3 ClosestPoint(glm::vec3 p) const;
    // How far a sphere of `sweepRadius` (0: a ray) moving from `origin` along the unit
    // `direction` travels before it touches the shape, or a negative value when it does
    // not within maxDistance. The sphere must not already overlap the shape at the origin.
    float Sweep(glm::vec3 origin, glm::vec3 direction, float sweepRadius, float maxDistance) const;
    // The outward unit normal at a point on the surface.
    glm::vec3 SurfaceNormal(glm::vec3 point) const;
};

}  // namespace duel::physics_internal
