#pragma once
// IImageTarget: an image element on screen that shows one picture (a currency or
// upgrade icon, a weapon icon).
//
// Pictures are named by their asset id (for example "sprites/coin"); an empty id
// means no picture. The UI layer's image elements implement it.

#include <string>

#include "game/reactive/UiTargetAdapter.h"

namespace duel {

using Picture = std::string;

class IImageTarget {
  public:
    virtual ~IImageTarget() = default;
    virtual void SetImage(const Picture& picture) = 0;
};

// In data, an image target may name a UiImage: its UiImageTarget stands for it.
class UiImage;
class UiImageTarget;
template <>
struct UiTargetAdapter<IImageTarget> {
    using Element = UiImage;
    using Adapter = UiImageTarget;
    static constexpr const char* kWanted =
        "image element (a UiImage, or a component that shows pictures)";
};

}  // namespace duel
