#pragma once
// MoveCamera: moves its object forward (its own forward direction) at 3 world units
// per second of game time, every frame. For fly-through shots of a backdrop.

#include "platform/core/Component.h"

namespace duel {

class MoveCamera : public Component {
  public:
    static constexpr float kSpeed = 3.0f;

    void Update() override;
};

}  // namespace duel
