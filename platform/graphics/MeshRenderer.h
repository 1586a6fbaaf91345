#pragma once
// MeshRenderer: draws a mesh's primitives at its object's transform, each with the
// material of its slot (see Renderer for the materials and their copy-on-write).
// Bone names of the primitives are ignored here; SkinnedMeshRenderer follows them.

#include <vector>

#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/WorldPrimitive.h"

namespace duel {

class MeshRenderer : public Renderer {
  public:
    // Not owned: a data asset or a built-in mesh (Mesh::UnitBox() ...); null draws nothing.
    const Mesh* sharedMesh = nullptr;

    RendererKind kind() const override { return RendererKind::Mesh; }
    Bounds bounds() const override;

    // Appends every primitive placed in the world; returns how many it added. Reuse
    // `out` from frame to frame and it stops allocating.
    int AppendWorldPrimitives(std::vector<WorldPrimitive>& out) const;
};

}  // namespace duel
