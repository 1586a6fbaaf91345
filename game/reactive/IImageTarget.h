#pragma once
// IImageTarget: an image element on screen that shows one picture (a currency or
// upgrade icon, a weapon icon).
//
// Pictures are named by their asset id (for example "sprites/coin"); an empty id
// means no picture. The UI layer's image elements implement it.

#include <string>

namespace duel {

using Picture = std::string;

class IImageTarget {
  public:
    virtual ~IImageTarget() = default;
    virtual void SetImage(const Picture& picture) = 0;
};

}  // namespace duel
