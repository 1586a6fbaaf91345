#pragma once
// RenderStats: what the last SceneRenderer::Render drew.

namespace duel {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int meshes = 0;       // mesh items drawn
    int effectQuads = 0;  // line segments, billboards and quads drawn
};

}  // namespace duel
