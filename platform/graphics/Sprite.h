#pragma once
// Sprite: an icon (a weapon's, a stage kind's, a powerup's, a currency's). A plain
// record and data asset: there are no image files, so an icon is a coloured shape
// with an optional short glyph drawn over it, enough for screens to tell icons
// apart. Screens and SpriteRenderers hold them as `const Sprite*`.

#include <string>

#include "platform/math/Color.h"

namespace duel {

struct Sprite {
    enum class Shape { Square, Circle, Triangle, Diamond, Star, Heart, Ring };

    std::string name;
    Color color = Color::White();
    Shape shape = Shape::Square;
    std::string glyph;  // a few characters (UTF-8) drawn centred over the shape; may be empty
};

}  // namespace duel
