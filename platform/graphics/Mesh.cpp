/*
 * Measures a mesh in its own space, gathers the bones it names, and supplies four shared meshes of
 * one primitive each. FindBuiltIn goes through the same accessors as direct callers, so both get
 * the same object.
 */
#include "platform/graphics/Mesh.h"

#include <algorithm>

#include "platform/graphics/WorldPrimitive.h"

namespace duel {

namespace {

Mesh OnePrimitive(const char* name, PrimitiveShape shape, glm::vec3 size) {
    MeshPrimitive p;
    p.shape = shape;
    p.size = size;
    return Mesh{name, {p}};
}

}  // namespace

Bounds Mesh::LocalBounds() const {
    if (primitives.empty()) return Bounds{};
    // Seeded from the first primitive, because an empty box would add the origin: a unit box at x
    // = 5 spans 4.5 to 5.5, not 0 to 5.5.
    Bounds b = WorldBounds(PlacePrimitive(primitives.front(), glm::mat4(1.0f)));
    for (std::size_t i = 1; i < primitives.size(); ++i)
        b.Encapsulate(WorldBounds(PlacePrimitive(primitives[i], glm::mat4(1.0f))));
    return b;
}

void Mesh::CollectBoneNames(std::vector<std::string>& out) const {
    // Duplicates are sought only from here on: if `out` already holds "Hip", a mesh naming Hip
    // twice adds it once more.
    const std::size_t first = out.size();
    for (const MeshPrimitive& p : primitives) {
        if (p.bone.empty()) continue;
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), p.bone) ==
            out.end())
            out.push_back(p.bone);
    }
}

const Mesh& Mesh::UnitBox() {
    static const Mesh mesh = OnePrimitive("Box", PrimitiveShape::Box, {1, 1, 1});
    return mesh;
}

const Mesh& Mesh::UnitSphere() {
    static const Mesh mesh = OnePrimitive("Sphere", PrimitiveShape::Sphere, {1, 1, 1});
    return mesh;
}

const Mesh& Mesh::UnitCapsule() {
    static const Mesh mesh = OnePrimitive("Capsule", PrimitiveShape::Capsule, {1, 2, 1});
    return mesh;
}

const Mesh& Mesh::UnitCylinder() {
    static const Mesh mesh = OnePrimitive("Cylinder", PrimitiveShape::Cylinder, {1, 2, 1});
    return mesh;
}

const Mesh* Mesh::FindBuiltIn(std::string_view name) {
    // Filling this list builds all four meshes on the first lookup, even for an unknown name.
    for (const Mesh* m : {&UnitBox(), &UnitSphere(), &UnitCapsule(), &UnitCylinder()}) {
        if (m->name == name) return m;
    }
    return nullptr;
}

}  // namespace duel
