#pragma once
// The switch-driven components that act on the level controller, the upgrade
// screen or the menu layout (the ones on their own object are in ABTestToggles.h).

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class RectTransform;
class UpgradeCell;
struct Upgrade;

// On creation, under AdjustedBalancing or AdjustedBalancingV2: the level controller
// (tagged "GameManager") and the upgrade cell take the replacement power upgrade.
class UpgradeBalancingABTestHelper : public Component {
  public:
    const Upgrade* replacementPowerUpgrade = nullptr;
    Ref<UpgradeCell> upgradeCell;
    void Awake() override;
};

// First frame, under SkinLevelProgression: the rect moves to Destination's x and y.
class MainMenuABTestMovement : public Component {
  public:
    Ref<RectTransform> TransformToMove;
    glm::vec2 Destination{0.f};
    void Start() override;
};

// First frame: active exactly when the level controller's IsMultipleEnemyStage()
// differs from inverseToggle.
class MultipleEnemiesPerStageToggle : public Component {
  public:
    bool inverseToggle = false;
    void Start() override;
};

class TypeRegistry;
void RegisterABTestGameToggleTypes(TypeRegistry& registry);

}  // namespace duel
