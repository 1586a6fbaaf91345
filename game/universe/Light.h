#pragma once
// Light: a light source's settings as effects drive them (the level-up glow fades
// its intensity). The desktop renderer lights scenes with its one sun and does not
// draw these yet; they are data the effects own and tests read.

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace duel {

class Light : public Component {
  public:
    float intensity = 1.0f;
    Color color = Color::White();
    float range = 10.0f;  // metres
};

}  // namespace duel
