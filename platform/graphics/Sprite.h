#pragma once
// Sprite: an icon (a weapon's, a stage kind's, a powerup's, a currency's). A plain
// record and data asset: there are no image files, so an icon is either a coloured
// shape with an optional short glyph drawn over it, or a small picture written in the
// data as rows of pixels (`pixels` not empty). Screens and SpriteRenderers hold them
// as `const Sprite*`.
//
// A picture's rows go from the top; each character is one square pixel: '1' to '9'
// name the colours of `palette` in order, 'a' to 'z' the tenth and on, and any other
// character (a '.' or a space) is clear, as is a key past the palette. Rows may differ
// in length (the picture is as wide as its longest row). Its colours are multiplied by
// `color`, as a shape's colour is by its element's tint: leave it white.

#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace duel {

struct Sprite {
    enum class Shape { Square, Circle, Triangle, Diamond, Star, Heart, Ring };

    std::string name;
    Color color = Color::White();
    Shape shape = Shape::Square;
    std::string glyph;  // a few characters (UTF-8) drawn centred over the shape; may be empty
    std::vector<std::string> pixels;  // a picture drawn in place of the shape; may be empty
    std::vector<Color> palette;       // the picture's colours

    // The palette index of a picture's pixel key, or -1 for a clear pixel.
    int PaletteIndex(char key) const {
        int index = -1;
        if (key >= '1' && key <= '9') index = key - '1';
        if (key >= 'a' && key <= 'z') index = 9 + (key - 'a');
        return index < static_cast<int>(palette.size()) ? index : -1;
    }
};

}  // namespace duel
