#pragma once
// PrimitiveGeometry: the triangle meshes the renderer draws primitives with, made
// on the CPU once per renderer. One mesh per PrimitiveShape, in unit form:
//   Box       edges 1, centred           drawn scaled by the primitive's size
//   Sphere    diameter 1                 scaled by the size (an ellipsoid)
//   Cylinder  diameter 1, height 1 on y  scaled by the size
//   Capsule   two unit hemispheres (radius 1) on y, joined by a band. Each vertex
//             carries `cap` = +1 (upper half) or -1 (lower half): the shader puts
//             it at position x radius + (0, cap x halfStraight, 0), so one mesh
//             draws capsules of any proportions without stretching the caps.
// Other shapes' vertices have cap = 0.
//
// Winding: seen from outside, the corners of each triangle go clockwise in this
// left-handed world (+x right, +y up, +z forward); equivalently the right-handed
// cross product (b - a) x (c - a) points outwards. The renderer culls with that
// as the front face. Normals point outwards, of unit length.
//
// Tessellation is kept low on purpose: the software rasteriser the game must run
// on at 60 frames per second draws a few thousand triangles per frame.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/graphics/PrimitiveShape.h"

namespace duel {

struct PrimitiveVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float cap = 0.0f;
};

struct PrimitiveMesh {
    std::vector<PrimitiveVertex> vertices;
    std::vector<std::uint16_t> indices;  // three per triangle

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

struct Tessellation {
    int segments = 12;     // around the y axis (sphere, cylinder, capsule), at least 3
    int sphereRings = 8;   // pole to pole, at least 2 (even: a ring on the equator)
    int capsuleRings = 3;  // pole to equator of each cap, at least 1
};

PrimitiveMesh MakePrimitiveMesh(PrimitiveShape shape, const Tessellation& tessellation = {});

}  // namespace duel
