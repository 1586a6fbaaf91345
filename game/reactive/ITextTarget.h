#pragma once
// ITextTarget: a text element on screen or in the world, as the game's text code
// sees it: something that shows one string.
//
// The UI layer's text elements implement it (with the element on a scene object, so
// that a ViewRef can hold it); tests implement it with a recorder. `text` is UTF-8;
// the element copies what it needs.

#include <string>

#include "game/reactive/UiTargetAdapter.h"

namespace duel {

class ITextTarget {
  public:
    virtual ~ITextTarget() = default;
    virtual void SetText(const std::string& text) = 0;
};

// In data, a text target may name a UiText: its UiTextTarget stands for it.
class UiText;
class UiTextTarget;
template <>
struct UiTargetAdapter<ITextTarget> {
    using Element = UiText;
    using Adapter = UiTextTarget;
    static constexpr const char* kWanted =
        "text element (a UiText, or a component that shows text)";
};

}  // namespace duel
