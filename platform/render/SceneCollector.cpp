/*
 * Flattens the registry's renderers into draw-list entries in registry order. Collect on a World
 * looks up the registry and hands over to the overload that switches on each renderer's kind. Both
 * mesh kinds go through one shared scratch list and a common step that attaches materials, while
 * lines, particles and sprites write their entries straight to the output. Nothing here clears the
 * output, so the caller decides when a frame's list starts afresh.
 */
#include "platform/render/SceneCollector.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RendererRegistry.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"

namespace duel {
namespace {

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A renderer with no material counts as not additive, so it falls back to alpha blending.
bool Additive(const Renderer& renderer) {
    const Material* m = renderer.sharedMaterial();
    return m && m->shader == ShaderKind::Additive;
}

void AddPrimitives(const Renderer& renderer, const std::vector<WorldPrimitive>& primitives,
                   DrawList& out) {
    for (const WorldPrimitive& p : primitives) {
        // The material is looked up per primitive because one renderer may use several slots; an
        // empty slot gets the default DrawMaterial.
        const Material* m = renderer.sharedMaterialAt(p.materialIndex);
        out.AddMesh(p.shape, p.matrix, p.size, m ? DrawMaterial::From(*m) : DrawMaterial{});
    }
}

void AddLine(const LineRenderer& line, DrawList& out) {
    const int n = line.positionCount();
    // A single point has no segment, and would also make `last` zero and the divisions below
    // invalid.
    if (n < 2) return;
    const bool additive = Additive(line);
    const float last = static_cast<float>(n - 1);
    glm::vec3 from = line.WorldPosition(0);
    for (int i = 1; i < n; ++i) {
        const glm::vec3 to = line.WorldPosition(i);
        // Positions along the line go by point index, not by length: with 5 points, segment i = 2
        // runs from 0.25 to 0.5. The next segment starts at 0.5, so widths and colours meet at the
        // joint.
        const float t0 = static_cast<float>(i - 1) / last;
        const float t1 = static_cast<float>(i) / last;
        out.AddLine({from, to, line.WidthAt(t0), line.WidthAt(t1), line.DrawColorAt(t0),
                     line.DrawColorAt(t1), additive});
        from = to;
    }
}

void AddParticles(const ParticleSystem& system, DrawList& out) {
    const Material* m = system.sharedMaterial();
    const Color tint = m ? m->DrawColor() : Color::White();
    const bool additive = Additive(system);
    for (int i = 0; i < system.particleCount(); ++i) {
        out.AddBillboard({system.ParticleWorldPosition(i), system.ParticleSize(i),
                          Multiply(system.ParticleColor(i), tint), additive, true});
    }
}

void AddSprite(const SpriteRenderer& sprite, DrawList& out) {
    if (!sprite.sprite) return;
    // Only Circle and Ring set the round flag; the other shapes go out as plain quads.
    const bool round = sprite.sprite->shape == Sprite::Shape::Circle ||
                       sprite.sprite->shape == Sprite::Shape::Ring;
    out.AddQuad({sprite.transform().localToWorldMatrix(), sprite.size, sprite.DrawColor(),
                 Additive(sprite), round});
}

}  // namespace

void SceneCollector::Collect(World& world, DrawList& out) {
    if (const RendererRegistry* registry = world.TryGet<RendererRegistry>())
        Collect(*registry, out);
}

void SceneCollector::Collect(const RendererRegistry& registry, DrawList& out) {
    for (const Renderer* renderer : registry.renderers()) {
        switch (renderer->kind()) {
            case RendererKind::Mesh: {
                // The list is appended to, so without this clear the previous renderer's
                // primitives would be drawn again with this one's materials. Clearing keeps the
                // capacity for the next renderer.
                primitives_.clear();
                // The cast is unchecked: it relies on kind() agreeing with the object's real type,
                // as do the casts in the other cases.
                static_cast<const MeshRenderer*>(renderer)->AppendWorldPrimitives(primitives_);
                AddPrimitives(*renderer, primitives_, out);
                break;
            }
            case RendererKind::SkinnedMesh: {
                primitives_.clear();
                static_cast<const SkinnedMeshRenderer*>(renderer)->AppendWorldPrimitives(
                    primitives_);
                AddPrimitives(*renderer, primitives_, out);
                break;
            }
            case RendererKind::Line:
                AddLine(*static_cast<const LineRenderer*>(renderer), out);
                break;
            case RendererKind::Particles:
                AddParticles(*static_cast<const ParticleSystem*>(renderer), out);
                break;
            case RendererKind::Sprite:
                AddSprite(*static_cast<const SpriteRenderer*>(renderer), out);
                break;
        }
    }
}

}  // namespace duel
