#pragma once
// UiStyle: how the UI model is drawn on the desktop: a mobile game's look, with
// big rounded buttons and large bold text. A plain record with the default look.

#include <string>

#include "platform/math/Color.h"

namespace duel {

struct UiStyle {
    // A TrueType font for the game's texts. Empty: the first of the usual system
    // fonts found (DejaVu Sans Bold, then DejaVu Sans); with none, Dear ImGui's
    // built-in pixel font, scaled.
    std::string fontPath;
    // The size the font is rasterised at, in pixels; texts of other sizes are
    // scaled from it, so keep it near the usual label size on screen.
    float fontRasterSize = 44.0f;

    // Corner radius of button images, as a fraction of their shorter side
    // (0.5 makes pill-shaped buttons).
    float buttonRounding = 0.3f;
    // Drawn for a button with no image of its own.
    Color buttonColor{0.98f, 0.76f, 0.18f, 1.0f};
    // A button that cannot be pressed is drawn with its colours times this.
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.6f};
    // Progress bars without a fill image: fully rounded ends.
    bool roundProgressBars = true;
    // A soft drop shadow under texts, a fraction of the font size down and right,
    // so light text stays readable over the scene; 0 turns it off.
    float textShadowOffset = 0.06f;
    float textShadowAlpha = 0.45f;
};

}  // namespace duel
