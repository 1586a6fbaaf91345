#pragma once
// ITextTarget: a text element on screen or in the world, as the game's text code
// sees it: something that shows one string.
//
// The UI layer's text elements implement it (with the element on a scene object, so
// that a ViewRef can hold it); tests implement it with a recorder. `text` is UTF-8;
// the element copies what it needs.

#include <string>

namespace duel {

class ITextTarget {
  public:
    virtual ~ITextTarget() = default;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace duel
