#pragma once
// UiText: a text drawn in its element's rect on a canvas; the engine-side target
// of the game's screen text wrappers (their SetText lands here).
//
// The shown text is `text`, or, when `term` is set, that term translated through
// the localization the UiService was given (the term itself while there is none,
// or when the language lacks it), so a label follows the current language.
// SetText replaces the text and drops the term: text set by code wins over a
// term set in data. Sizes are in canvas units; `lineSpacing` is extra space
// between lines in canvas units (0: the font's own). Texts do not take taps
// unless `raycastTarget` is set.

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/UiAlignment.h"

namespace duel {

class UiText : public Component {
  public:
    std::string text;
    std::string term;
    float fontSize = 48.0f;
    Color color = Color::White();
    UiAlignment alignment = UiAlignment::MiddleCenter;
    float lineSpacing = 0.0f;
    bool wordWrap = true;
    bool raycastTarget = false;

    void SetText(std::string value);
    // What the element shows now.
    std::string DisplayText() const;
};

}  // namespace duel
