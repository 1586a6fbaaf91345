/*
 * Turns requests for boxes, spheres and capsules into mesh records, each a shape with a placing
 * matrix and a size. The helpers all end in AddMesh, and the capsule ones use RotationFromUp to
 * turn the primitive's +y onto the wanted axis.
 */
#include "platform/render/DrawList.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace duel {

void DrawList::Clear() {
    meshes.clear();
    lines.clear();
    billboards.clear();
    quads.clear();
}

void DrawList::AddMesh(PrimitiveShape shape, const glm::mat4& matrix, const glm::vec3& size,
                       const DrawMaterial& material) {
    meshes.push_back({shape, matrix, size, material});
}

void DrawList::AddBox(const glm::vec3& center, const glm::vec3& size,
                      const DrawMaterial& material) {
    AddMesh(PrimitiveShape::Box, glm::translate(glm::mat4(1.0f), center), size, material);
}

void DrawList::AddSphere(const glm::vec3& center, float diameter, const DrawMaterial& material) {
    AddMesh(PrimitiveShape::Sphere, glm::translate(glm::mat4(1.0f), center), glm::vec3(diameter),
            material);
}

void DrawList::AddCapsule(const glm::mat4& matrix, float radius, float height, CapsuleAxis axis,
                          const DrawMaterial& material) {
    // Capsule primitives lie along y: turn the asked axis onto it.
    glm::mat4 toAxis(1.0f);
    if (axis == CapsuleAxis::X) toAxis = RotationFromUp({1.0f, 0.0f, 0.0f});
    if (axis == CapsuleAxis::Z) toAxis = RotationFromUp({0.0f, 0.0f, 1.0f});
    // The turn stands on the right so that it applies first, in the capsule's own space, before
    // the caller's matrix. The height already includes the caps: radius 0.5 and height 2 give a
    // size of 1, 2, 1.
    AddMesh(PrimitiveShape::Capsule, matrix * toAxis, {2.0f * radius, height, 2.0f * radius},
            material);
}

void DrawList::AddCapsuleBetween(const glm::vec3& a, const glm::vec3& b, float radius,
                                 const DrawMaterial& material) {
    const glm::vec3 axis = b - a;
    const float length = glm::length(axis);
    // Coinciding ends have no direction to normalize, so the turn is skipped; the size is then 2 *
    // radius on each axis.
    const glm::mat4 place = glm::translate(glm::mat4(1.0f), (a + b) * 0.5f) *
                            (length > 1e-6f ? RotationFromUp(axis) : glm::mat4(1.0f));
    // One radius is added beyond each end for the caps: centres 3 apart with radius 0.5 give a
    // total height of 4.
    AddMesh(PrimitiveShape::Capsule, place, {2.0f * radius, length + 2.0f * radius, 2.0f * radius},
            material);
}

glm::mat4 RotationFromUp(const glm::vec3& direction) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 d = glm::normalize(direction);
    const float c = glm::dot(up, d);
    // Near +y or -y the cross product below shrinks towards zero and can't serve as an axis. Up
    // needs no turn, and down takes a half turn about x.
    if (c > 0.99999f) return glm::mat4(1.0f);
    if (c < -0.99999f)
        return glm::mat4_cast(glm::angleAxis(3.14159265f, glm::vec3(1.0f, 0.0f, 0.0f)));
    // For direction +x the dot product is 0, so the angle is 90 degrees, and the axis y cross x is
    // -z, which carries +y onto +x.
    return glm::mat4_cast(glm::angleAxis(std::acos(c), glm::normalize(glm::cross(up, d))));
}

}  // namespace duel
