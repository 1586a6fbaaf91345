#pragma once
// Controls: after animation every frame, moves its object along its own right
// direction by the "Horizontal" input axis and along its own up direction by the
// "Vertical" axis (world units per frame, as read: not scaled by frame time).

#include "platform/core/Component.h"

namespace duel {

class Controls : public Component {
  public:
    void LateUpdate() override;
};

}  // namespace duel
