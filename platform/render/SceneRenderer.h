#pragma once
// SceneRenderer: draws a DrawList with OpenGL 3.3 core, from a camera, in the
// game's toon style: toon-shaded primitives (one instanced draw per shape), a
// ground, a sky gradient, then the blended items (transparent meshes back to
// front, then lines, particles and sprites, see EffectBatch).
//
// Needs the GL context it was made in to be current whenever it is used and when
// it is destroyed (destroy it before its Window).

#include <array>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/graphics/PrimitiveShape.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"
#include "platform/render/PrimitiveGeometry.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SceneEnvironment.h"

namespace duel {

struct SceneRendererSettings {
    Tessellation tessellation;
};

class SceneRenderer {
  public:
    // Null, with the reason in `error`, when a program does not build (a driver
    // without GL 3.3 core).
    static std::unique_ptr<SceneRenderer> Create(const SceneRendererSettings& settings = {},
                                                 std::string* error = nullptr);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears and draws the frame into the bound draw framebuffer, over the
    // viewport from its bottom-left corner to `size` pixels.
    void Render(const DrawList& list, const CameraView& camera, const SceneEnvironment& environment,
                glm::ivec2 size);

    // What the last Render drew.
    const RenderStats& stats() const { return stats_; }
    // The triangles of one item of the shape.
    int TrianglesPerItem(PrimitiveShape shape) const;

  private:
    struct Gpu;
    SceneRenderer();

    std::unique_ptr<Gpu> gpu_;
    RenderStats stats_;
};

}  // namespace duel
