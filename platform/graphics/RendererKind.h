#pragma once
// RendererKind: which concrete renderer a Renderer is, so the render module can
// sort what it draws without a dynamic_cast per object.

namespace duel {

enum class RendererKind { Mesh, SkinnedMesh, Line, Particles, Sprite };

}  // namespace duel
