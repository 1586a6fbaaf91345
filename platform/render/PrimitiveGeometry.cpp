/*
 * Builds the unit meshes by appending vertices and triangle indices to a Builder, whose mesh is
 * then moved out. Spheres and both capsule halves share one routine that lays down rings from the
 * top and stitches each to the one before. Triangles must keep the outward order Builder
 * describes, or culling would drop them. Vertices are shared where the surface is smooth and
 * repeated where the normal or the cap tag changes.
 */
#include "platform/render/PrimitiveGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace duel {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Builder {
    PrimitiveMesh mesh;

    // Returns the new vertex's index for use in triangles. Indices are 16-bit, so a mesh can
    // address at most 65,536 vertices. The normal may have any length except zero, as it is
    // normalized here.
    std::uint16_t Vertex(const glm::vec3& p, const glm::vec3& n, float cap = 0.0f) {
        mesh.vertices.push_back({p, glm::normalize(n), cap});
        return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
    }
    // Corners given counter-clockwise as seen from outside in right-handed terms
    // (cross product outwards), i.e. clockwise in the world's left-handed view.
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    // Splits along the a-c diagonal; both halves keep the winding of a, b, c, d.
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

// The unit direction of step i around the y axis, turning from +x towards +z: with 12 segments,
// step 3 is +z.
glm::vec3 Around(int i, int segments) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

PrimitiveMesh Box() {
    Builder b;
    // Each face: its normal and two in-plane axes u, v with u x v = normal.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& f : faces) {
        // The face's centre and half axes, so the corners land at +-0.5. For +x, p0 is (0.5, -0.5,
        // -0.5). Each face has its own four vertices, 24 in all, because a shared corner could not
        // hold three flat normals.
        const glm::vec3 c = f[0] * 0.5f;
        const glm::vec3 u = f[1] * 0.5f;
        const glm::vec3 v = f[2] * 0.5f;
        const auto p0 = b.Vertex(c - u - v, f[0]);
        const auto p1 = b.Vertex(c + u - v, f[0]);
        const auto p2 = b.Vertex(c + u + v, f[0]);
        const auto p3 = b.Vertex(c - u + v, f[0]);
        b.Quad(p0, p1, p2, p3);
    }
    // A member is not moved implicitly on return, so without std::move the vectors would be
    // copied.
    return std::move(b.mesh);
}

// Rings of a sphere of `radius` from latitude `fromLat` to `toLat` (radians, +pi/2
// the north pole), `rings` bands; a pole at either end becomes a single vertex.
// Returns nothing: appends to `b`, with every vertex tagged `cap`.
void SphereBand(Builder& b, float radius, float fromLat, float toLat, int rings, int segments,
                float cap) {
    std::vector<std::uint16_t> previous;
    for (int r = 0; r <= rings; ++r) {
        const float lat =
            fromLat + (toLat - fromLat) * static_cast<float>(r) / static_cast<float>(rings);
        const float y = std::sin(lat);
        const float ring = std::cos(lat);
        std::vector<std::uint16_t> current;
        // The cosine of a float pi/2 is not exactly 0, hence the tolerance. One vertex here avoids
        // a ring of coinciding points and zero-area triangles.
        if (ring < 1e-5f) {
            current.assign(1, b.Vertex({0.0f, y * radius, 0.0f}, {0.0f, y, 0.0f}, cap));
        } else {
            for (int s = 0; s < segments; ++s) {
                const glm::vec3 n = Around(s, segments) * ring + glm::vec3(0.0f, y, 0.0f);
                current.push_back(b.Vertex(n * radius, n, cap));
            }
        }
        if (!previous.empty()) {
            // Latitude decreases from `previous` (upper) to `current` (lower).
            for (int s = 0; s < segments; ++s) {
                // The last segment wraps to the first, so the ring closes without a duplicate seam
                // vertex.
                const int t = (s + 1) % segments;
                auto up = [&](int i) {
                    return previous.size() == 1 ? previous[0]
                                                : previous[static_cast<std::size_t>(i)];
                };
                auto down = [&](int i) {
                    return current.size() == 1 ? current[0] : current[static_cast<std::size_t>(i)];
                };
                // Next to a pole a segment needs one triangle, elsewhere two. A sphere of 8 rings
                // and 12 segments thus has 12 + 6 x 24 + 12 = 168 triangles.
                if (previous.size() == 1) {
                    b.Triangle(up(0), down(t), down(s));
                } else if (current.size() == 1) {
                    b.Triangle(up(s), up(t), down(0));
                } else {
                    b.Quad(up(s), up(t), down(t), down(s));
                }
            }
        }
        previous = std::move(current);
    }
}

PrimitiveMesh Sphere(const Tessellation& t) {
    Builder b;
    // Fewer than 2 rings would join pole directly to pole, and fewer than 3 segments would enclose
    // no volume.
    SphereBand(b, 0.5f, kPi / 2.0f, -kPi / 2.0f, std::max(t.sphereRings, 2),
               std::max(t.segments, 3), 0.0f);
    return std::move(b.mesh);
}

PrimitiveMesh Cylinder(const Tessellation& t) {
    Builder b;
    const int segments = std::max(t.segments, 3);
    std::vector<std::uint16_t> top;
    std::vector<std::uint16_t> bottom;
    for (int s = 0; s < segments; ++s) {
        const glm::vec3 n = Around(s, segments);
        // Side vertices point straight outwards. The flat ends below repeat the same positions
        // with vertical normals, which keeps the edge sharp in the shading.
        top.push_back(b.Vertex(n * 0.5f + glm::vec3(0.0f, 0.5f, 0.0f), n));
        bottom.push_back(b.Vertex(n * 0.5f - glm::vec3(0.0f, 0.5f, 0.0f), n));
    }
    for (int s = 0; s < segments; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const auto j = static_cast<std::size_t>((s + 1) % segments);
        b.Quad(top[i], top[j], bottom[j], bottom[i]);
    }
    // Flat caps, fans about their first corner.
    for (float side : {1.0f, -1.0f}) {
        std::vector<std::uint16_t> cap;
        for (int s = 0; s < segments; ++s) {
            cap.push_back(b.Vertex(Around(s, segments) * 0.5f + glm::vec3(0.0f, 0.5f * side, 0.0f),
                                   {0.0f, side, 0.0f}));
        }
        for (int s = 1; s + 1 < segments; ++s) {
            const auto i = static_cast<std::size_t>(s);
            // Steps run from +x to +z, an order that faces down, so the top fan swaps its last two
            // corners to face up.
            if (side > 0.0f) {
                b.Triangle(cap[0], cap[i + 1], cap[i]);
            } else {
                b.Triangle(cap[0], cap[i], cap[i + 1]);
            }
        }
    }
    return std::move(b.mesh);
}

PrimitiveMesh Capsule(const Tessellation& t) {
    Builder b;
    const int segments = std::max(t.segments, 3);
    const int rings = std::max(t.capsuleRings, 1);
    SphereBand(b, 1.0f, kPi / 2.0f, 0.0f, rings, segments, 1.0f);
    // The upper half ends with its equator, so that ring is the last `segments` vertices; the
    // lower half begins with its own. With 12 segments and 3 rings the upper half has 1 + 3 x 12 =
    // 37 vertices, putting the rings at 25 and 37.
    const auto upperEquator =
        static_cast<std::uint16_t>(b.mesh.vertices.size() - static_cast<std::size_t>(segments));
    const auto lowerStart = static_cast<std::uint16_t>(b.mesh.vertices.size());
    SphereBand(b, 1.0f, 0.0f, -kPi / 2.0f, rings, segments, -1.0f);
    // The straight band: the upper cap's equator down to the lower cap's.
    for (int s = 0; s < segments; ++s) {
        const int n = (s + 1) % segments;
        // Both equators lie at y = 0, so the band has no height in the unit mesh. It opens when
        // the shader moves the +1 and -1 vertices apart.
        b.Quad(static_cast<std::uint16_t>(upperEquator + s),
               static_cast<std::uint16_t>(upperEquator + n),
               static_cast<std::uint16_t>(lowerStart + n),
               static_cast<std::uint16_t>(lowerStart + s));
    }
    return std::move(b.mesh);
}

}  // namespace

PrimitiveMesh MakePrimitiveMesh(PrimitiveShape shape, const Tessellation& tessellation) {
    switch (shape) {
        case PrimitiveShape::Box:
            return Box();
        case PrimitiveShape::Sphere:
            return Sphere(tessellation);
        case PrimitiveShape::Cylinder:
            return Cylinder(tessellation);
        case PrimitiveShape::Capsule:
            return Capsule(tessellation);
    }
    // Reached only by a value that matches no case; the caller still gets a drawable mesh.
    return Box();
}

}  // namespace duel
