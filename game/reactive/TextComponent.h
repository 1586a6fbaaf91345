#pragma once
// TextComponent: a serialisable wrapper around one element of plain screen text.

#include "game/reactive/ITextComponent.h"
#include "game/reactive/ITextTarget.h"
#include "game/reactive/ViewRef.h"

namespace duel {

struct TextComponent final : ITextComponent {
    ViewRef<ITextTarget> textComponent;

    void SetText(const std::string& text) override {
        if (ITextTarget* element = textComponent.Get()) element->SetText(text);
    }
};

}  // namespace duel
