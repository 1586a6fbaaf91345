/*
 * Keeps a line as a list of points, with a width and colour blended from start to end. Points are
 * stored as given; WorldPosition applies the transform unless they are already in world space, and
 * bounds builds on it.
 */
#include "platform/graphics/LineRenderer.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/math/Scalar.h"

namespace duel {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; growing keeps the existing points and puts new ones at
    // zero.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) {
        log::Error("LineRenderer on '{}': position {} is out of range (it has {})",
                   gameObject().name(), index, positionCount());
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions[static_cast<std::size_t>(index)];
}

glm::vec3 LineRenderer::WorldPosition(int index) const {
    const glm::vec3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

float LineRenderer::WidthAt(float t) const {
    return Lerp(startWidth, endWidth, t);
}

Color LineRenderer::ColorAt(float t) const {
    return Lerp(startColor, endColor, t);
}

Color LineRenderer::DrawColorAt(float t) const {
    Color c = ColorAt(t);
    if (const Material* m = sharedMaterial()) {
        const Color k = m->DrawColor();
        c = Color{c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
    }
    return c;
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Bounds{transform().position(), glm::vec3(0.0f)};
    // Starting from the first point keeps the world origin out of the box.
    Bounds b{WorldPosition(0), glm::vec3(0.0f)};
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPosition(i));
    // Half the wider end pads every axis: widths 0.2 and 0.6 add 0.3 to each half-extent.
    b.extents += glm::vec3(std::max(startWidth, endWidth) * 0.5f);
    return b;
}

}  // namespace duel
