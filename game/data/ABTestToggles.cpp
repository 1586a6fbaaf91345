/*
 * Applies the switches, which ABTestManager must already have set in Awake, to scene objects in
 * Start.
 */
#include "game/data/ABTestToggles.h"

#include "game/data/ABTestManager.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/TesselKit.h"

namespace duel {

void ArmSwingContraintABTestHelper::Start() {
    gameObject().SetActive(ABTestManager::ConstrainArmSwing || ABTestManager::TouchPointAim);
}

void TouchPointAimToggle::Start() {
    gameObject().SetActive(ABTestManager::TouchPointAim != inverseToggle);
}

void InteractiveObjectToggle::Start() {
    gameObject().SetActive(ABTestManager::InteractiveObjects);
}

void ABTestDebugButton::OnDebugButtonClicked() {
    // The count stops at 0 and is not refilled, so each click after the third opens the menu too.
    if (ClickLeft > 0) {
        --ClickLeft;
        return;
    }
    TesselKit::ShowCohortDebugMenu();
}

}  // namespace duel
