#pragma once
// One slice of a PrizeWheel: the prize's text and icon (a sprite name), its chance
// weight against the other slices' (0 or less: never chosen while another can be) and
// the slice's colour.

#include <string>

#include "platform/math/Color.h"

namespace duel {

struct PrizeWheelSlice {
    std::string text;
    std::string icon;
    int chance = 1;
    Color color = Color::White();
};

}  // namespace duel
