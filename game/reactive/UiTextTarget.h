#pragma once
// UiTextTarget: the engine's screen text (UiText) as the game's ITextTarget, so that
// text formatters and text wrappers write to a real UI element.
//
// It writes to `text`, or, when that is unset, to the UiText on its own object (as
// the data codec of ViewRef<ITextTarget> places it); with neither, SetText does
// nothing. SetText is UiText::SetText: it replaces a term the element showed.

#include "game/reactive/ITextTarget.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiText.h"

namespace duel {

class UiTextTarget : public Component, public ITextTarget {
  public:
    Ref<UiText> text;

    void SetText(const std::string& value) override;
    // The element written to; null when there is none.
    UiText* Element() const;
};

}  // namespace duel
