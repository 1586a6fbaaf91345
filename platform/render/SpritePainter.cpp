// Sprites: there are no picture files, so an icon is a coloured shape with a
// short glyph over it, or a picture of square pixels from the data (see
// platform/graphics/Sprite.h).

#include <algorithm>
#include <cmath>

#include "platform/graphics/Sprite.h"
#include "platform/render/UiPainter.h"

namespace duel {
namespace {

constexpr float kPi = 3.14159265358979f;

// Screen y grows downwards, so angles run clockwise and -kPi / 2 points straight up.
ImVec2 Polar(ImVec2 centre, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

void Star(ImDrawList* draw, ImVec2 centre, float radius, ImU32 col) {
    // Five points, the first straight up; filled as triangles from the centre (a star is not
    // convex).
    ImVec2 corners[10];
    for (int i = 0; i < 10; ++i) {
        // Corners are 36 degrees apart, starting at -90. Even ones lie on the full radius and odd
        // ones at 0.45 of it, so corner 0 is the top point and corner 1, at -54 degrees, the notch
        // beside it.
        const float angle = -kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f;
        corners[i] = Polar(centre, i % 2 == 0 ? radius : radius * 0.45f, angle);
    }
    // The remainder closes the outline: the last triangle joins corner 9 to corner 0.
    for (int i = 0; i < 10; ++i)
        draw->AddTriangleFilled(centre, corners[i], corners[(i + 1) % 10], col);
}

void Heart(ImDrawList* draw, ImVec2 centre, float radius, ImU32 col) {
    // Two circles of half the radius side by side span the full width. With radius 10 their
    // centres are 5 to each side and 3 up, so the heart reaches from 8 above the centre to the tip
    // 9 below.
    const float lobe = radius * 0.5f;
    const ImVec2 left{centre.x - lobe, centre.y - radius * 0.3f};
    const ImVec2 right{centre.x + lobe, centre.y - radius * 0.3f};
    draw->AddCircleFilled(left, lobe, col, 20);
    draw->AddCircleFilled(right, lobe, col, 20);
    // The point below, its sides tangent-ish to the lobes.
    draw->AddTriangleFilled({centre.x - radius * 0.97f, centre.y - radius * 0.15f},
                            {centre.x + radius * 0.97f, centre.y - radius * 0.15f},
                            {centre.x, centre.y + radius * 0.9f}, col);
}

// The picture as large as fits the box, centred, its pixels square.
void Picture(ImDrawList* draw, const Sprite& sprite, ImVec2 min, ImVec2 max, const Color& tint,
             float alpha) {
    // The longest row sets the width; shorter rows just leave their right end empty.
    std::size_t columns = 0;
    for (const std::string& row : sprite.pixels) columns = std::max(columns, row.size());
    const std::size_t rows = sprite.pixels.size();
    // Rows without any characters would lead to a division by zero below.
    if (columns == 0) return;
    // The tighter direction decides: an 8 by 8 picture in a 64 by 32 box gets cells of min(8, 4) =
    // 4, and its 32 units of width start 16 in from the left.
    const float cell = std::min((max.x - min.x) / static_cast<float>(columns),
                                (max.y - min.y) / static_cast<float>(rows));
    const ImVec2 origin{(min.x + max.x - cell * static_cast<float>(columns)) * 0.5f,
                        (min.y + max.y - cell * static_cast<float>(rows)) * 0.5f};
    for (std::size_t y = 0; y < rows; ++y) {
        const std::string& row = sprite.pixels[y];
        for (std::size_t x = 0; x < row.size(); ++x) {
            const int index = sprite.PaletteIndex(row[x]);
            // A character with no palette entry leaves its cell unpainted, so the background shows
            // through.
            if (index < 0) continue;
            const Color& c = sprite.palette[static_cast<std::size_t>(index)];
            const Color shaded{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
            const ImVec2 a{origin.x + cell * static_cast<float>(x),
                           origin.y + cell * static_cast<float>(y)};
            draw->AddRectFilled(a, {a.x + cell, a.y + cell}, ToImColor(shaded, alpha));
        }
    }
}

}  // namespace

// A sprite with pixels is drawn as a picture only, its shape and glyph ignored; otherwise the
// shape is drawn first and the glyph over it.
void PaintSprite(ImDrawList* draw, ImFont* font, const Sprite& sprite, ImVec2 min, ImVec2 max,
                 const Color& color, float alpha) {
    const float width = max.x - min.x;
    const float height = max.y - min.y;
    const float side = std::min(width, height);
    // An empty or inverted box draws nothing.
    if (side <= 0.0f) return;
    if (!sprite.pixels.empty()) {
        Picture(draw, sprite, min, max, color, alpha);
        return;
    }
    const ImVec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    const float r = side * 0.5f;
    const ImU32 col = ToImColor(color, alpha);
    switch (sprite.shape) {
        case Sprite::Shape::Square:
            // Fills the whole box even when it is not square, while the other shapes are centred
            // and sized by the shorter side.
            draw->AddRectFilled(min, max, col, side * 0.18f);
            break;
        case Sprite::Shape::Circle:
            draw->AddCircleFilled(centre, r, col, 32);
            break;
        case Sprite::Shape::Ring:
            // The stroke is centred on its path, so 0.85 r with a thickness of 0.3 r covers 0.7 r
            // to r and stays inside the box.
            draw->AddCircle(centre, r * 0.85f, col, 32, r * 0.3f);
            break;
        case Sprite::Shape::Triangle:
            draw->AddTriangleFilled({centre.x, centre.y - r},
                                    {centre.x + r * 0.95f, centre.y + r * 0.75f},
                                    {centre.x - r * 0.95f, centre.y + r * 0.75f}, col);
            break;
        case Sprite::Shape::Diamond:
            draw->AddQuadFilled({centre.x, centre.y - r}, {centre.x + r * 0.8f, centre.y},
                                {centre.x, centre.y + r}, {centre.x - r * 0.8f, centre.y}, col);
            break;
        case Sprite::Shape::Star:
            Star(draw, centre, r, col);
            break;
        case Sprite::Shape::Heart:
            Heart(draw, centre, r, col);
            break;
    }
    if (!sprite.glyph.empty()) {
        // Dark on light shapes, white on dark ones.
        const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        // Yellow (1, 1, 0) has luminance 0.886 and gets dark ink; pure blue has 0.114 and gets
        // white. The colour's alpha plays no part in the choice.
        const Color ink = luminance > 0.6f ? Color{0.12f, 0.12f, 0.15f, 1.0f} : Color::White();
        // The text is half the shorter side high, and its ink takes on the shape's alpha so that
        // both fade together.
        PaintText(draw, font, side * 0.5f, sprite.glyph, min, max, 0.5f, 0.5f, 0.0f, 0.0f,
                  ToImColor(ink, color.a * alpha), 0, 0.0f);
    }
}

}  // namespace duel
