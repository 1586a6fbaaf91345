#pragma once
// RopePin: what holds a rope and whatever hangs on it. While the pin is enabled the
// `hanging` bodies are kept kinematic (held where they are); when it is disabled (a
// RopeController being shot) they become dynamic and fall.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class Rigidbody;

class RopePin : public Component {
  public:
    std::vector<Ref<Rigidbody>> hanging;

    void OnEnable() override { Hold(true); }
    void OnDisable() override { Hold(false); }

  private:
    void Hold(bool held);
};

}  // namespace duel
