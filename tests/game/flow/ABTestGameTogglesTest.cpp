/*
 * Checks scene helpers that act on the A/B switches: one swaps the power upgrade, one moves a menu
 * and one hides or keeps its object. Each test builds small objects in a world, sets the switches
 * it needs and lets the helpers wake or step before reading the result.
 */
#include <gtest/gtest.h>

#include "game/data/ABTestManager.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeCell.h"
#include "game/flow/ABTestGameToggles.h"
#include "game/flow/GameManager.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace duel {
namespace {

// The switches are static and outlive a test, so they are reset on both sides of it.
class ABTestGameToggles : public ::testing::Test {
  protected:
    void SetUp() override { ABTestManager::ResetSwitches(); }
    void TearDown() override { ABTestManager::ResetSwitches(); }
    World world;
};

TEST_F(ABTestGameToggles,
       AdjustedBalancingHandsTheReplacementPowerUpgradeToTheControllerAndTheCell) {
    Upgrade original, replacement;
    GameObject* gmObject = world.CreateGameObject("GameManager");
    gmObject->SetTag("GameManager");
    auto* gm = gmObject->AddComponent<GameManager>();
    gm->SetPowerUpgrade(&original);
    auto* cell = world.CreateGameObject("PowerCell")->AddComponent<UpgradeCell>();

    // Off comes first, while the controller still holds the original and the cell holds nothing;
    // after the swap neither could show that a helper left them alone.
    for (bool on : {false, true}) {
        ABTestManager::AdjustedBalancingV2 = on;
        GameObject* helperObject = world.CreateGameObject("Helper");
        helperObject->SetActive(false);
        auto* helper = helperObject->AddComponent<UpgradeBalancingABTestHelper>();
        helper->replacementPowerUpgrade = &replacement;
        // The helper gets the cell but not the controller, which it has to reach by itself.
        helper->upgradeCell = cell;
        helperObject->SetActive(true);  // Awake now, with its fields set
        EXPECT_EQ(gm->PowerUpgrade(), on ? &replacement : &original) << "switch " << on;
        EXPECT_EQ(cell->Upgrade(), on ? &replacement : nullptr);
        world.Destroy(helperObject);
        world.Step(1.f / 60.f);
    }
}

// No GameManager exists here, so the multi-enemy toggles act as if the switch were off: the plain
// one hides its object, the inverse one keeps it.
TEST_F(ABTestGameToggles, MenuMovesOnlyUnderSkinProgressionAndTheMultiEnemyToggleNeedsAController) {
    GameObject* menu = world.CreateGameObject("Menu");
    auto* rect = menu->AddComponent<RectTransform>();
    auto* mover = world.CreateGameObject("Mover")->AddComponent<MainMenuABTestMovement>();
    mover->TransformToMove = rect;
    mover->Destination = {12.f, -40.f};
    GameObject* shown = world.CreateGameObject("Shown");
    shown->AddComponent<MultipleEnemiesPerStageToggle>()->inverseToggle = true;
    GameObject* hidden = world.CreateGameObject("Hidden");
    hidden->AddComponent<MultipleEnemiesPerStageToggle>();
    world.Step(1.f / 60.f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(12.f, -40.f))
        << "SkinLevelProgression is on by default";
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

}  // namespace
}  // namespace duel
