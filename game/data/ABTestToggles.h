#pragma once
// Small scene components that show or hide their own object from the A/B switches,
// once, on their first frame.

#include "platform/core/Component.h"

namespace duel {

// Active exactly when ConstrainArmSwing or TouchPointAim is on.
class ArmSwingContraintABTestHelper : public Component {
  public:
    void Start() override;
};

// Active exactly when TouchPointAim differs from inverseToggle.
class TouchPointAimToggle : public Component {
  public:
    bool inverseToggle = false;
    void Start() override;
};

// Active exactly when InteractiveObjects is on.
class InteractiveObjectToggle : public Component {
  public:
    void Start() override;
};

// The third click opens the publisher's cohort debug menu.
class ABTestDebugButton : public Component {
  public:
    int ClickLeft = 2;
    void OnDebugButtonClicked();
};

}  // namespace duel
