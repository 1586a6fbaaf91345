#pragma once
// Internal to the render module: paints UI model elements and sprites with Dear
// ImGui's draw lists (see UiRenderer for what each element looks like). The
// imgui headers are private to this module.

#include <imgui.h>

#include "platform/render/UiRenderer.h"
#include "platform/ui/UiElement.h"

namespace duel {

struct UiPaintContext {
    ImDrawList* draw = nullptr;
    ImFont* font = nullptr;
    float screenHeight = 0.0f;  // pixels: UI rects go up from the bottom, ImGui's down from the top
    const UiStyle* style = nullptr;
    const UiRenderer::SpriteLookup* sprites = nullptr;
};

ImU32 ToImColor(const Color& color, float alpha = 1.0f);

void PaintElement(const UiElement& element, const UiPaintContext& context);

// A prize wheel filling (and centred in) the rect, turned by its angle.
void PaintPrizeWheel(const PrizeWheel& wheel, const UiPaintContext& context, ImVec2 min, ImVec2 max,
                     float alpha, float pixelsPerUnit);

// A sprite's shape filling (and centred in) the rect, with its glyph over it.
// `color` is the sprite's colour with every tint applied.
void PaintSprite(ImDrawList* draw, ImFont* font, const Sprite& sprite, ImVec2 min, ImVec2 max,
                 const Color& color, float alpha);

// Text lines laid out in a rect: word-wrapped at `wrapWidth` (0: no wrapping),
// each line placed by the alignment fractions (0 left/top, 1 right/bottom).
void PaintText(ImDrawList* draw, ImFont* font, float size, std::string_view text, ImVec2 min,
               ImVec2 max, float alignX, float alignY, float wrapWidth, float extraLineSpacing,
               ImU32 color, ImU32 shadow, float shadowOffset);

}  // namespace duel
