#pragma once
// StyledTextComponent: a serialisable wrapper around one element of styled text drawn in the 3D
// world.

#include "game/reactive/ITextComponent.h"
#include "game/reactive/ITextTarget.h"
#include "game/reactive/ViewRef.h"

namespace duel {

struct StyledTextComponent final : ITextComponent {
    ViewRef<ITextTarget> styledTextComponent;

    void SetText(const std::string& text) override {
        if (ITextTarget* element = styledTextComponent.Get()) element->SetText(text);
    }
};

}  // namespace duel
