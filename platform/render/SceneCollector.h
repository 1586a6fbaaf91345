#pragma once
// SceneCollector: turns the World's live renderers (platform/graphics'
// RendererRegistry) into a DrawList for the SceneRenderer, once per frame after
// the World's step:
//   MeshRenderer, SkinnedMeshRenderer  a MeshDraw per placed primitive, with the
//                                      material of its slot (a white toon one
//                                      when the renderer has none)
//   LineRenderer                       a LineDraw per segment, widths and colours
//                                      taken along the whole line
//   ParticleSystem                     a round BillboardDraw per live particle,
//                                      its colour times the material's
//   SpriteRenderer                     a QuadDraw in the object's x-y plane
// Lines and particles whose material is Additive add their light; any other
// material blends them by alpha.
//
// Keep one collector: it keeps its scratch storage from frame to frame.

#include <vector>

#include "platform/graphics/WorldPrimitive.h"
#include "platform/render/DrawList.h"

namespace duel {

class RendererRegistry;
class World;

class SceneCollector {
  public:
    // Appends to `out` (which it does not clear). Nothing when the World has no
    // renderer registry yet.
    void Collect(World& world, DrawList& out);
    void Collect(const RendererRegistry& registry, DrawList& out);

  private:
    std::vector<WorldPrimitive> primitives_;
};

}  // namespace duel
