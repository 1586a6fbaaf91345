#pragma once
// UiImage: a sprite or a plain colour filling its element's rect.
//
// `sprite` names the picture (empty: a plain rect of `color`); `color` tints it.
// A Filled image shows only `fillAmount` (0 to 1) of itself: a bar along x or y
// from `fillOrigin` (0: left or bottom, 1: right or top), or a pie sweeping round
// from `fillOrigin` (0 bottom, 1 right, 2 top, 3 left), clockwise or not. The
// front end clamps the amount to [0, 1]; SetFillAmount clamps as it stores.
// With `raycastTarget` the image takes taps (even when fully transparent: a
// clear image is how a screen blocks input to what lies beneath).

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace duel {

class UiImage : public Component {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;
    Color color = Color::White();
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool raycastTarget = true;

    void SetFillAmount(float amount);
    void SetSprite(std::string name) { sprite = std::move(name); }
    // What the front end shows: 1 for a Simple image, else the clamped amount.
    float ShownFill() const;
};

}  // namespace duel
