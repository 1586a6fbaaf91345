#pragma once
// SpriteRenderer: shows a Sprite in the scene, as a quad facing the object's -z
// (towards a camera looking along +z), `size` metres across, tinted by `color`
// (the sprite's own colour times the tint).

#include <glm/vec2.hpp>

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/math/Color.h"

namespace duel {

class SpriteRenderer : public Renderer {
  public:
    const Sprite* sprite = nullptr;  // not owned (a data asset); null draws nothing
    Color color = Color::White();
    glm::vec2 size{1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;

    RendererKind kind() const override { return RendererKind::Sprite; }
    Bounds bounds() const override;

    // The sprite's colour times `color` (the tint alone without a sprite).
    Color DrawColor() const;
};

}  // namespace duel
