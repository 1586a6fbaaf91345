#pragma once
// TextFormatterBase: what every text formatter shares, whatever its value type:
// the two text elements it writes to and how the final text is built.
//
// Final text (SetText): the translated `localizedPrefix` and one space when
// `useLocalizedPrefix`, then `Format` with "{0}" replaced by the converted value
// (CompositeFormat.h), then upper-cased when `allCaps`. It is shown on
// `TextMeshComponent` and on `UiTextComponent`, each when set. A `Format` that is
// not a valid pattern shows the converted value alone and logs a warning, once per
// formatter.
//
// The prefix is translated through the world's LocalizationService (the term
// itself without one).

#include <string>

#include "game/reactive/ITextTarget.h"
#include "game/reactive/LocalizedString.h"
#include "game/reactive/ViewRef.h"
#include "platform/core/Component.h"

namespace duel {

class TextFormatterBase : public Component {
  public:
    ViewRef<ITextTarget> TextMeshComponent;  // styled screen text (optional)
    ViewRef<ITextTarget> UiTextComponent;    // plain screen text (optional)
    std::string Format = "{0}";
    bool useLocalizedPrefix = false;
    LocalizedString localizedPrefix;
    bool allCaps = false;

  protected:
    // Builds the final text from the converted value and shows it.
    void SetText(const std::string& text);

  private:
    bool formatFaultReported_ = false;
};

}  // namespace duel
