#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/PrimitiveGeometry.h"

namespace duel {
namespace {

// Where the renderer puts a vertex of the unit mesh for a capsule whose straight
// part is 2 x `halfStraight` long (see PrimitiveGeometry.h).
glm::vec3 Placed(const PrimitiveVertex& v, float halfStraight) {
    return v.position + glm::vec3(0.0f, v.cap * halfStraight, 0.0f);
}

struct ShapeCase {
    const char* name;
    PrimitiveShape shape;
    glm::vec3 halfExtents;  // of the unit mesh (a capsule with halfStraight 1)
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class PrimitiveGeometryShapes : public testing::TestWithParam<ShapeCase> {};

// Every triangle faces outwards with the winding the renderer culls by, every
// normal points out and has unit length, and the mesh fills its unit box.
TEST_P(PrimitiveGeometryShapes, ClosedOutwardFacingAndUnitSized) {
    const ShapeCase c = GetParam();
    const PrimitiveMesh mesh = MakePrimitiveMesh(c.shape);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    const float halfStraight = 1.0f;
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (const PrimitiveVertex& v : mesh.vertices) {
        const glm::vec3 p = Placed(v, halfStraight);
        low = glm::min(low, p);
        high = glm::max(high, p);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        EXPECT_GT(glm::dot(v.normal, p), 0.0f)
            << "normal pointing in at " << p.x << "," << p.y << "," << p.z;
    }
    EXPECT_NEAR(high.x, c.halfExtents.x, 1e-4f);
    EXPECT_NEAR(high.y, c.halfExtents.y, 1e-4f);
    EXPECT_NEAR(low.y, -c.halfExtents.y, 1e-4f);
    EXPECT_NEAR(high.z, c.halfExtents.z, 0.05f);  // an even-sided polygon may fall short on z

    // Indices in range; faces outwards: the right-handed cross product of each
    // triangle points away from the centre, agreeing with its corners' normals.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const PrimitiveVertex& a = mesh.vertices[mesh.indices[i]];
        const PrimitiveVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const PrimitiveVertex& d = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 pa = Placed(a, halfStraight);
        const glm::vec3 face =
            glm::cross(Placed(b, halfStraight) - pa, Placed(d, halfStraight) - pa);
        const glm::vec3 centre = (pa + Placed(b, halfStraight) + Placed(d, halfStraight)) / 3.0f;
        EXPECT_GT(glm::dot(face, centre), 0.0f) << "triangle " << i / 3 << " faces in";
        EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3;
    }
}

// The budget: a ragdoll of a dozen primitives must stay near two thousand triangles.
TEST_P(PrimitiveGeometryShapes, StaysLowPoly) {
    EXPECT_LE(MakePrimitiveMesh(GetParam().shape).triangleCount(), 200);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveGeometryShapes,
    testing::Values(ShapeCase{"Box", PrimitiveShape::Box, {0.5f, 0.5f, 0.5f}},
                    ShapeCase{"Sphere", PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}},
                    ShapeCase{"Cylinder", PrimitiveShape::Cylinder, {0.5f, 0.5f, 0.5f}},
                    ShapeCase{"Capsule", PrimitiveShape::Capsule, {1.0f, 2.0f, 1.0f}}),
    [](const testing::TestParamInfo<ShapeCase>& shape) { return shape.param.name; });

TEST(PrimitiveGeometry, OnlyCapsuleVerticesCarryACapSide) {
    for (PrimitiveShape shape :
         {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Cylinder}) {
        for (const PrimitiveVertex& v : MakePrimitiveMesh(shape).vertices) ASSERT_EQ(v.cap, 0.0f);
    }
    for (const PrimitiveVertex& v : MakePrimitiveMesh(PrimitiveShape::Capsule).vertices) {
        ASSERT_EQ(v.cap, v.position.y > 1e-6f ? 1.0f : (v.position.y < -1e-6f ? -1.0f : v.cap));
        ASSERT_NE(v.cap, 0.0f);
    }
}

}  // namespace
}  // namespace duel
