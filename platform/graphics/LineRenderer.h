#pragma once
// LineRenderer: a polyline through `positions` (the game's trajectory line uses two
// points), its width and colour going linearly from the start to the end. Drawn
// with the material of slot 0; for the transparent kinds its "_TintColor" (alpha
// included) multiplies the line's own colours, which is how the game fades and
// tints the line (see Material::DrawColor).
//
// Positions are world coordinates with `useWorldSpace`, else in the object's
// local space (they move with it).

#include <glm/vec3.hpp>

#include <vector>

#include "platform/graphics/Renderer.h"
#include "platform/math/Color.h"

namespace duel {

class LineRenderer : public Renderer {
  public:
    std::vector<glm::vec3> positions{glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
    float startWidth = 0.1f;  // metres
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;

    RendererKind kind() const override { return RendererKind::Line; }
    // Around the points, grown by half the wider end.
    Bounds bounds() const override;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points are at the origin; fewer points drop the last ones.
    void SetPositionCount(int count);
    // An index out of range logs an error and changes nothing (reads give the origin).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    // The point in world space, whatever `useWorldSpace` says.
    glm::vec3 WorldPosition(int index) const;

    // Along the line, t in [0, 1] (clamped) from the first point to the last.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;
    // ColorAt(t) times the material's draw colour (white without a material).
    Color DrawColorAt(float t) const;
};

}  // namespace duel
