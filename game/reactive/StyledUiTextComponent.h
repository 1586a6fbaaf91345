#pragma once
// StyledUiTextComponent: a serialisable wrapper around one element of styled screen text (prompt
// and powerup labels).

#include "game/reactive/ITextComponent.h"
#include "game/reactive/ITextTarget.h"
#include "game/reactive/ViewRef.h"

namespace duel {

struct StyledUiTextComponent final : ITextComponent {
    ViewRef<ITextTarget> styledTextComponent;

    void SetText(const std::string& text) override {
        if (ITextTarget* element = styledTextComponent.Get()) element->SetText(text);
    }
};

}  // namespace duel
