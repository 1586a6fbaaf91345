#pragma once
// ChangeChanceAlongAxis: shifts the chances of two kinds of the Universe on the same
// object as the object moves along one axis: at or below `lower` only the lower kind
// (chance 1, the upper 0), at or above `upper` only the upper one, and in between a
// linear blend (the upper kind's chance t, the lower's 1 - t). Inert without both kind
// names or with an axis other than 0 (x), 1 (y) or 2 (z); a name the Universe does not
// know leaves that kind alone.

#include <string>

#include "platform/core/Component.h"

namespace duel {

class ChangeChanceAlongAxis : public Component {
  public:
    int axis = 0;
    float lower = 0.0f;
    std::string lowerType;
    float upper = 0.0f;
    std::string upperType;

    void Update() override;
};

}  // namespace duel
