#pragma once
// Mesh: a shape made of primitives (boxes, spheres, cylinders, capsules). A plain
// record: meshes are data assets (owned by the asset database) or one of the
// built-in unit meshes below (static, alive for the whole program). Renderers hold
// them as `const Mesh*` and never change them.
//
// A character body is a mesh whose primitives name bones: drawn by a
// SkinnedMeshRenderer, each follows its bone's transform (a capsule per bone).

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Bounds.h"
#include "platform/graphics/MeshPrimitive.h"

namespace duel {

struct Mesh {
    std::string name;
    std::vector<MeshPrimitive> primitives;

    // The box around the primitives placed relative to the mesh's origin (bones
    // ignored); zero-sized at the origin for a mesh without primitives.
    Bounds LocalBounds() const;

    // The distinct bone names of the primitives, in the order they first appear
    // (appended to `out`).
    void CollectBoneNames(std::vector<std::string>& out) const;

    // Unit meshes of one primitive each, sized like the usual engine primitives:
    // box 1 x 1 x 1, sphere of diameter 1, capsule and cylinder of diameter 1 and
    // height 2 (along y).
    static const Mesh& UnitBox();
    static const Mesh& UnitSphere();
    static const Mesh& UnitCapsule();
    static const Mesh& UnitCylinder();
    // The built-in mesh named "Box", "Sphere", "Capsule" or "Cylinder", or null.
    static const Mesh* FindBuiltIn(std::string_view name);
};

}  // namespace duel
