/*
 * Gives a sprite's world box and tint, reading the sprite anew on each call.
 */
#include "platform/graphics/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"

namespace duel {

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds{transform().position(), glm::vec3(0.0f)};
    // Bounds takes half extents: size (2, 1) gives (1, 0.5, 0), flat in z.
    return TransformBounds(transform().localToWorldMatrix(),
                           Bounds{glm::vec3(0.0f), glm::vec3(size * 0.5f, 0.0f)});
}

Color SpriteRenderer::DrawColor() const {
    if (!sprite) return color;
    const Color& s = sprite->color;
    return Color{s.r * color.r, s.g * color.g, s.b * color.b, s.a * color.a};
}

}  // namespace duel
