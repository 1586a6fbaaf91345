/*
 * Applies experiment switches and the kind of stage to scene objects, once per component, as it
 * wakes or starts. Two of the components look up the level controller by tag, and a target that is
 * not found is skipped. The registration at the end ties the types and their fields to the names
 * they are known by.
 */
#include "game/flow/ABTestGameToggles.h"

#include "game/data/ABTestManager.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeCell.h"
#include "game/flow/GameManager.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace duel {

namespace {
// Null both when no object carries the tag and when the tagged object has no GameManager, so
// callers need a single check.
GameManager* FindGameManager(World& world) {
    GameObject* go = world.FindWithTag("GameManager");
    return go ? go->GetComponent<GameManager>() : nullptr;
}
}  // namespace

void UpgradeBalancingABTestHelper::Awake() {
    if (!ABTestManager::AdjustedBalancing && !ABTestManager::AdjustedBalancingV2) return;
    // Controller and cell are handled separately: a missing one does not keep the other from its
    // replacement, and both get the same upgrade.
    if (GameManager* gm = FindGameManager(world())) gm->SetPowerUpgrade(replacementPowerUpgrade);
    if (UpgradeCell* cell = upgradeCell.Get()) cell->SetUpgrade(replacementPowerUpgrade);
}

void MainMenuABTestMovement::Start() {
    if (!ABTestManager::SkinLevelProgression) return;
    if (RectTransform* rect = TransformToMove.Get()) rect->anchoredPosition = Destination;
}

void MultipleEnemiesPerStageToggle::Start() {
    // Without a level controller there is no multi-enemy stage.
    GameManager* gm = FindGameManager(world());
    const bool multiple = gm && gm->IsMultipleEnemyStage();
    // Without a controller, multiple is false, so the object ends up active only if inverseToggle
    // is set.
    gameObject().SetActive(multiple != inverseToggle);
}

void RegisterABTestGameToggleTypes(TypeRegistry& r) {
    r.Component<UpgradeBalancingABTestHelper>("UpgradeBalancingABTestHelper")
        .Field("replacementPowerUpgrade", &UpgradeBalancingABTestHelper::replacementPowerUpgrade)
        .Field("upgradeCell", &UpgradeBalancingABTestHelper::upgradeCell);
    r.Component<MainMenuABTestMovement>("MainMenuABTestMovement")
        .Field("TransformToMove", &MainMenuABTestMovement::TransformToMove)
        .Field("Destination", &MainMenuABTestMovement::Destination);
    r.Component<MultipleEnemiesPerStageToggle>("MultipleEnemiesPerStageToggle")
        .Field("inverseToggle", &MultipleEnemiesPerStageToggle::inverseToggle);
}

}  // namespace duel
