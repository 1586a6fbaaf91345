/*
 * Turns laid-out UI elements into commands on an ImGui draw list. PaintElement flips the element's
 * rect into ImGui's coordinates, settles its alpha and dimming tint, then paints in a fixed order:
 * a surface (image, else progress bar, else plain button), a prize wheel over it, and text on top.
 * Colours stay floats, multiplied together, until ToImColor clamps and packs them. Partly filled
 * bars are full-size shapes cut by a clip rect, so each push needs its pop before the next element
 * draws.
 */
#include "platform/render/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiText.h"

namespace duel {
namespace {

constexpr float kPi = 3.14159265358979f;

// Multiplies alpha too, so a tint can make things more see-through as well as darker. White leaves
// the colour unchanged, and nothing is clamped here.
Color Tinted(const Color& c, const Color& tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

struct Box {
    ImVec2 min;
    ImVec2 max;
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};

// The element's screen rect in ImGui's coordinates (top-left origin, y down).
Box BoxOf(const UiElement& e, float screenHeight) {
    // The flip swaps the vertical edges: the upper edge, max.y, becomes min.y. On a screen 1000
    // pixels high, a rect from y 100 to 300 becomes a box from 700 to 900.
    return {{e.screenRect.min.x, screenHeight - e.screenRect.max.y},
            {e.screenRect.max.x, screenHeight - e.screenRect.min.y}};
}

// Screen pixels per canvas unit at this element (its own and its parents' scales included).
float PixelsPerUnit(const UiElement& e) {
    // The ratio of the height on screen to the rect's own height: 120 pixels for 60 units gives 2.
    // A rect without height in either measure gives no usable ratio, so the canvas's factor stands
    // in, or 1 without a canvas.
    if (e.rectTransform) {
        const float own = e.rectTransform->rect().height();
        if (own > 0.0f && e.screenRect.height() > 0.0f) return e.screenRect.height() / own;
    }
    return e.canvas ? e.canvas->ScaleFactor() : 1.0f;
}

bool Dimmed(const UiElement& e) {
    return e.button && (!e.interactable || !e.button->interactable);
}

// Fills the box with the image's look: its sprite's shape, a rounded button, or a plain rect.
void PaintSurface(const UiPaintContext& c, const Box& box, const Color& color, float alpha,
                  const Sprite* sprite, bool rounded) {
    // A sprite overrides `rounded`, since its own shape sets the outline. Its colour is multiplied
    // in here, so callers pass the image's colour and tint only.
    if (sprite) {
        PaintSprite(c.draw, c.font, *sprite, box.min, box.max, Tinted(sprite->color, color), alpha);
        return;
    }
    // A fraction of the shorter side: a 200 by 80 box with a fraction of 0.3 gets corners of 24
    // pixels.
    const float rounding =
        rounded ? c.style->buttonRounding * std::min(box.width(), box.height()) : 0.0f;
    c.draw->AddRectFilled(box.min, box.max, ToImColor(color, alpha), rounding);
}

// A pie from the angle of `origin` sweeping `fill` of a turn, clipped to the box.
void PaintRadial(const UiPaintContext& c, const Box& box, const UiImage& image, const Color& color,
                 float alpha) {
    const float fill = image.ShownFill();
    if (fill <= 0.0f) return;
    const ImVec2 centre{(box.min.x + box.max.x) * 0.5f, (box.min.y + box.max.y) * 0.5f};
    // Half the diagonal reaches the corners from the centre, so a full turn covers the box once
    // clipped. The extra pixel is margin for the arc, whose straight segments run slightly inside
    // the true circle.
    const float radius = std::hypot(box.width(), box.height()) * 0.5f + 1.0f;
    // ImGui's y goes down, so growing angles turn clockwise on screen.
    const float starts[4] = {kPi * 0.5f, 0.0f, -kPi * 0.5f, kPi};  // bottom, right, top, left
    // Clamped so that an origin outside 0 to 3 cannot index past the table.
    const float start = starts[std::clamp(image.fillOrigin, 0, 3)];
    const float sweep = 2.0f * kPi * fill * (image.fillClockwise ? 1.0f : -1.0f);
    c.draw->PushClipRect(box.min, box.max, true);
    // In quarter turns at most, so each piece is convex.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi * 0.5f))));
    const ImU32 col = ToImColor(color, alpha);
    // A fill of 0.6 sweeps 216 degrees, which makes 3 pieces of 72 degrees. Neighbours compute
    // their shared edge with the same expression, so they meet exactly. PathFillConvex empties the
    // path, so each piece starts again from the centre.
    for (int i = 0; i < pieces; ++i) {
        const float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(pieces);
        const float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces);
        c.draw->PathLineTo(centre);
        c.draw->PathArcTo(centre, radius, a0, a1, 12);
        c.draw->PathFillConvex(col);
    }
    c.draw->PopClipRect();
}

void PaintImage(const UiElement& e, const UiPaintContext& c, const Box& box, float alpha,
                const Color& tint) {
    const UiImage& image = *e.image;
    const Sprite* sprite = nullptr;
    // Calling an empty std::function throws, so both the pointer and the function are tested. A
    // name the lookup doesn't know leaves null, and the image is drawn without a sprite.
    if (!image.sprite.empty() && c.sprites && *c.sprites) sprite = (*c.sprites)(image.sprite);
    const Color color = Tinted(image.color, tint);
    const bool rounded = e.button != nullptr;
    if (image.type == UiImage::Type::Simple) {
        PaintSurface(c, box, color, alpha, sprite, rounded);
        return;
    }
    const float fill = image.ShownFill();
    if (image.fillMethod == UiImage::FillMethod::Radial360) {
        // The pie is a flat colour and never takes the sprite's shape. The sprite's colour has to
        // be multiplied in here because this path doesn't go through PaintSurface.
        PaintRadial(c, box, image, sprite ? Tinted(sprite->color, color) : color, alpha);
        return;
    }
    // Bars: the whole surface, clipped to the filled part.
    Box shown = box;
    // With a box from x 100 to 300 and a fill of 0.25, origin 1 shows 250 to 300, and other values
    // show 100 to 150.
    if (image.fillMethod == UiImage::FillMethod::Horizontal) {
        if (image.fillOrigin == 1) {
            shown.min.x = box.max.x - box.width() * fill;
        } else {
            shown.max.x = box.min.x + box.width() * fill;
        }
    } else if (image.fillOrigin == 1) {
        shown.max.y = box.min.y + box.height() * fill;  // from the top
    } else {
        shown.min.y = box.max.y - box.height() * fill;  // from the bottom
    }
    if (shown.width() <= 0.0f || shown.height() <= 0.0f) return;
    c.draw->PushClipRect(shown.min, shown.max, true);
    // Gets the whole box, not `shown`: the shape keeps its size and corners and is cut off by the
    // clip rect instead of being squeezed.
    PaintSurface(c, box, color, alpha, sprite, rounded);
    c.draw->PopClipRect();
}

void PaintProgress(const UiProgressBar& bar, const UiPaintContext& c, const Box& box, float alpha,
                   const Color& tint) {
    const float rounding =
        c.style->roundProgressBars ? std::min(box.width(), box.height()) * 0.5f : 0.0f;
    c.draw->AddRectFilled(box.min, box.max, ToImColor(Tinted(bar.backgroundColor, tint), alpha),
                          rounding);
    // The clamp keeps the fill's edge within the box when the bar's value lies outside its range.
    const float shown = std::clamp(bar.normalized(), 0.0f, 1.0f);
    if (shown <= 0.0f) return;
    // The fill has the same box and rounding as the background, so their left ends match. At 0.25,
    // a bar 400 pixels wide shows its first 100.
    c.draw->PushClipRect(box.min, {box.min.x + box.width() * shown, box.max.y}, true);
    c.draw->AddRectFilled(box.min, box.max, ToImColor(Tinted(bar.fillColor, tint), alpha),
                          rounding);
    c.draw->PopClipRect();
}

}  // namespace

// `alpha` scales only the colour's own alpha. Channels are clamped before packing, because a value
// above 255 would spill into the bits of its neighbour. 0.5 becomes 127.5 and rounds to 128.
ImU32 ToImColor(const Color& color, float alpha) {
    auto channel = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return IM_COL32(channel(color.r), channel(color.g), channel(color.b), channel(color.a * alpha));
}

void PaintElement(const UiElement& e, const UiPaintContext& c) {
    const Box box = BoxOf(e, c.screenHeight);
    const float alpha = std::clamp(e.alpha, 0.0f, 1.0f);
    const Color tint = Dimmed(e) ? c.style->disabledTint : Color::White();

    if (e.image) {
        // A progress bar's fill image shows the bar by itself.
        PaintImage(e, c, box, alpha, tint);
    } else if (e.progressBar && !e.progressBar->fillImage) {
        PaintProgress(*e.progressBar, c, box, alpha, tint);
    } else if (e.button) {
        c.draw->AddRectFilled(box.min, box.max,
                              ToImColor(Tinted(c.style->buttonColor, tint), alpha),
                              c.style->buttonRounding * std::min(box.width(), box.height()));
    }

    // Outside the chain above, so a wheel is painted over the element's surface and under its
    // text.
    if (e.prizeWheel) PaintPrizeWheel(*e.prizeWheel, c, box.min, box.max, alpha, PixelsPerUnit(e));

    if (e.text) {
        const std::string shown = e.text->DisplayText();
        // Leaves the whole function, which works because text is the last step. Anything painted
        // after it would be skipped for elements with an empty text.
        if (shown.empty()) return;
        const float scale = PixelsPerUnit(e);
        // A font size of 24 units at 2 pixels per unit is drawn at 48 pixels, and a shadow offset
        // of 0.06 then moves the shadow 2.88 pixels.
        const float size = e.text->fontSize * scale;
        const Color color = Tinted(e.text->color, tint);
        // The shadow's alpha follows the text colour's, so both fade together. A value of 0 tells
        // PaintText to draw no shadow.
        const ImU32 shadow =
            c.style->textShadowOffset > 0.0f
                ? ToImColor({0.0f, 0.0f, 0.0f, c.style->textShadowAlpha * color.a}, alpha)
                : 0;
        PaintText(c.draw, c.font, size, shown, box.min, box.max, AlignmentX(e.text->alignment),
                  AlignmentFromTop(e.text->alignment), e.text->wordWrap ? box.width() : 0.0f,
                  e.text->lineSpacing * scale, ToImColor(color, alpha), shadow,
                  c.style->textShadowOffset * size);
    }
}

// Works in two passes, because vertical alignment needs the number of lines before the first can
// be placed. The lines are pointers into `text`, not copies.
void PaintText(ImDrawList* draw, ImFont* font, float size, std::string_view text, ImVec2 min,
               ImVec2 max, float alignX, float alignY, float wrapWidth, float extraLineSpacing,
               ImU32 color, ImU32 shadow, float shadowOffset) {
    if (!font || size <= 0.0f || text.empty()) return;
    struct Line {
        const char* begin;
        const char* end;
    };
    // Break into lines: at newlines, and where a word would cross the wrap width.
    std::vector<Line> lines;
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    // ImGui's wrapping takes a scale relative to the rasterised size, not pixels: 22 pixels from a
    // font rasterised at 44 is 0.5.
    const float fontScale = size / font->FontSize;
    for (;;) {
        const char* paragraphEnd = std::find(p, end, '\n');
        if (wrapWidth <= 0.0f) {
            lines.push_back({p, paragraphEnd});
        } else {
            const char* q = p;
            // The body runs at least once, so an empty paragraph still adds an empty line and
            // keeps its height.
            do {
                const char* brk =
                    font->CalcWordWrapPositionA(fontScale, q, paragraphEnd, wrapWidth);
                // Forces a step of at least one byte, without which the loop would never end, and
                // stops at the paragraph's end.
                if (brk <= q) brk = std::min(q + 1, paragraphEnd);  // a word wider than the rect
                const char* lineEnd = brk;
                while (lineEnd > q && lineEnd[-1] == ' ') --lineEnd;
                lines.push_back({q, lineEnd});
                q = brk;
                while (q < paragraphEnd && *q == ' ') ++q;
            } while (q < paragraphEnd);
        }
        // Tested before stepping over the newline, so a text that ends in one gets a last empty
        // line.
        if (paragraphEnd == end) break;
        p = paragraphEnd + 1;
    }
    const float lineStep = size + extraLineSpacing;
    // The last line has no spacing after it: 3 lines of 20 pixels with 4 extra make 3 * 24 - 4 =
    // 68. Centred in a height of 100, they start 16 pixels down.
    const float total = lineStep * static_cast<float>(lines.size()) - extraLineSpacing;
    float y = min.y + (max.y - min.y - total) * alignY;
    for (const Line& line : lines) {
        if (line.end > line.begin) {
            const float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, line.begin, line.end).x;
            // Whole pixels keep the glyphs sharp. A line wider than the rect gets a negative
            // offset, so when centred it sticks out equally on both sides.
            const ImVec2 at{std::floor(min.x + (max.x - min.x - width) * alignX), std::floor(y)};
            if (shadow) {
                draw->AddText(font, size, {at.x + shadowOffset, at.y + shadowOffset}, shadow,
                              line.begin, line.end);
            }
            draw->AddText(font, size, at, color, line.begin, line.end);
        }
        y += lineStep;
    }
}

}  // namespace duel
