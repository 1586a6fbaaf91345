// The prize wheel as it shows: its slices as coloured pie pieces turned by the wheel's
// angle, each with its icon and text along its middle, a rim, a hub and the pointer at
// the top that marks the slice it stops on.

#include <algorithm>
#include <cmath>

#include "platform/graphics/Sprite.h"
#include "platform/render/UiPainter.h"
#include "platform/ui/PrizeWheel.h"

namespace duel {

namespace {

constexpr float kPi = 3.14159265358979f;

// ImGui's angle (radians, from +x, y down) of a direction `degrees` clockwise from up.
float ScreenAngle(float degrees) {
    return (degrees - 90.0f) * kPi / 180.0f;
}

ImVec2 At(ImVec2 centre, float radius, float degrees) {
    const float a = ScreenAngle(degrees);
    return {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius};
}

Color Darker(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

void PaintPrizeWheel(const PrizeWheel& wheel, const UiPaintContext& c, ImVec2 min, ImVec2 max,
                     float alpha, float pixelsPerUnit) {
    const std::vector<PrizeWheelSlice>& slices = wheel.wheel();
    if (slices.empty()) return;
    const ImVec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    const float radius = std::min(max.x - min.x, max.y - min.y) * 0.5f * 0.92f;
    const float share = 360.0f / static_cast<float>(slices.size());
    ImDrawList* draw = c.draw;

    draw->AddCircleFilled(centre, radius * 1.06f, ToImColor({0.12f, 0.1f, 0.14f, 1.0f}, alpha), 96);
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const float from = wheel.angle() + share * static_cast<float>(i);
        // In pieces of at most a quarter turn, so that each is convex.
        const int pieces = std::max(1, static_cast<int>(std::ceil(share / 90.0f)));
        const ImU32 colour = ToImColor(slices[i].color, alpha);
        for (int k = 0; k < pieces; ++k) {
            const float a0 = from + share * static_cast<float>(k) / static_cast<float>(pieces);
            const float a1 = from + share * static_cast<float>(k + 1) / static_cast<float>(pieces);
            draw->PathLineTo(centre);
            draw->PathArcTo(centre, radius, ScreenAngle(a0), ScreenAngle(a1), 24);
            draw->PathFillConvex(colour);
        }
        draw->AddLine(centre, At(centre, radius, from),
                      ToImColor(Darker(slices[i].color, 0.55f), alpha), 3.0f);
    }
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const float middle = wheel.angle() + share * (static_cast<float>(i) + 0.5f);
        const float iconSize = std::min(radius * 0.3f, radius * share / 130.0f);
        const ImVec2 iconAt = At(centre, radius * 0.68f, middle);
        if (!slices[i].icon.empty() && c.sprites && *c.sprites) {
            if (const Sprite* sprite = (*c.sprites)(slices[i].icon)) {
                const ImVec2 half{iconSize * 0.5f, iconSize * 0.5f};
                PaintSprite(draw, c.font, *sprite, {iconAt.x - half.x, iconAt.y - half.y},
                            {iconAt.x + half.x, iconAt.y + half.y}, sprite->color, alpha);
            }
        }
        if (!slices[i].text.empty()) {
            const ImVec2 textAt = At(centre, radius * 0.4f, middle);
            const float size = std::max(10.0f, 26.0f * pixelsPerUnit);
            const float box = radius * 0.36f;
            PaintText(draw, c.font, size, slices[i].text, {textAt.x - box, textAt.y - box},
                      {textAt.x + box, textAt.y + box}, 0.5f, 0.5f, box * 2.0f, 0.0f,
                      ToImColor(Color::White(), alpha), ToImColor({0, 0, 0, 0.6f}, alpha),
                      size * 0.06f);
        }
    }
    draw->AddCircle(centre, radius, ToImColor({1.0f, 0.84f, 0.3f, 1.0f}, alpha), 96,
                    std::max(2.0f, radius * 0.03f));
    draw->AddCircleFilled(centre, radius * 0.1f, ToImColor({1.0f, 0.84f, 0.3f, 1.0f}, alpha), 32);
    // The pointer, over the rim at the top, pointing down into the wheel.
    const float w = radius * 0.09f;
    const ImVec2 tip{centre.x, centre.y - radius * 0.86f};
    draw->AddTriangleFilled({centre.x - w, centre.y - radius * 1.1f},
                            {centre.x + w, centre.y - radius * 1.1f}, tip,
                            ToImColor({0.95f, 0.2f, 0.2f, 1.0f}, alpha));
}

}  // namespace duel
