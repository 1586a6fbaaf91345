#pragma once
// MaterialColor: a colour property of a material stored under a name of its own
// (the built-in properties live in Material's fields).

#include <string>

#include "platform/math/Color.h"

namespace duel {

struct MaterialColor {
    std::string name;
    Color value = Color::White();
};

}  // namespace duel
