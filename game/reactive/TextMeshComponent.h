#pragma once
// TextMeshComponent: a serialisable wrapper around one element of text drawn in the 3D world.

#include "game/reactive/ITextComponent.h"
#include "game/reactive/ITextTarget.h"
#include "game/reactive/ViewRef.h"

namespace duel {

struct TextMeshComponent final : ITextComponent {
    ViewRef<ITextTarget> textMeshComponent;

    void SetText(const std::string& text) override {
        if (ITextTarget* element = textMeshComponent.Get()) element->SetText(text);
    }
};

}  // namespace duel
