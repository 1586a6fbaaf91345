#pragma once
// SkinnedMeshRenderer: draws a mesh whose primitives follow bones: a primitive
// naming a bone is placed relative to that bone's transform (its world position,
// rotation and scale), one without a bone relative to the renderer's own object.
// This is how character bodies are drawn: a capsule per bone of the ragdoll.
//
// Finding a primitive's bone, by transform name: first among `bones`, then, when
// none there has the name, under `rootBone` (itself included, depth first). A
// primitive whose bone is found nowhere is not drawn; the miss is logged once per
// change of mesh, root or bone list.
//
// `bones` is the skin's bone array (the game's code rebinds it when it moves a part
// to another skeleton). When it is empty on Awake and a root is set, it is filled
// by RebindBones.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/WorldPrimitive.h"

namespace duel {

class SkinnedMeshRenderer : public Renderer {
  public:
    const Mesh* sharedMesh = nullptr;  // not owned, as MeshRenderer::sharedMesh
    Ref<Transform> rootBone;
    std::vector<Ref<Transform>> bones;

    RendererKind kind() const override { return RendererKind::SkinnedMesh; }
    // Around the placed primitives (bones moved by physics included).
    Bounds bounds() const override;

    // `bones` := one entry per bone name of the mesh (Mesh::CollectBoneNames order),
    // the transform of that name under `rootBone`, or null when there is none.
    void RebindBones();

    // Appends every drawable primitive placed in the world; returns how many it added.
    int AppendWorldPrimitives(std::vector<WorldPrimitive>& out) const;

    void Awake() override;

  private:
    // Rebuilds the per-primitive bone look-up when the mesh, root or bone list changed.
    void RefreshBoneCache() const;
    template <class F>
    void ForEachPlaced(F&& visit) const;

    mutable const Mesh* cachedMesh_ = nullptr;
    mutable std::size_t cachedPrimitiveCount_ = 0;
    mutable ObjectId cachedRoot_;
    mutable std::vector<ObjectId> cachedBoneIds_;
    mutable std::vector<Ref<Transform>> primitiveBones_;  // null: not drawn
};

}  // namespace duel
