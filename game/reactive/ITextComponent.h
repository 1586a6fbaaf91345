#pragma once
// ITextComponent: the one operation shared by the four text-element wrappers
// (TextComponent, TextMeshComponent, StyledTextComponent, StyledUiTextComponent).

#include <string>

namespace duel {

class ITextComponent {
  public:
    virtual ~ITextComponent() = default;
    // Shows `text` on the wrapped element; nothing when no element is set (or it is gone).
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace duel
