/*
 * Checks the adapter through which the level flow drives a shooter. Calls made on a link have to
 * show up in the ShooterController on the same object, and links passed as opponents have to
 * arrive there as the shooters beside them. With no shooter present, the calls must do nothing and
 * the queries return neutral values.
 */
#include <gtest/gtest.h>

#include "game/combat/FlowShooterLink.h"
#include "game/combat/ShooterController.h"
#include "platform/core/World.h"

namespace duel {
namespace {

TEST(FlowShooterLink, TheLevelFlowReachesTheShooterBesideIt) {
    World world;
    GameObject* a = world.CreateGameObject("Player");
    auto* shooterA = a->AddComponent<ShooterController>();
    auto* linkA = a->AddComponent<FlowShooterLink>();
    GameObject* b = world.CreateGameObject("Enemy");
    auto* shooterB = b->AddComponent<ShooterController>();
    auto* linkB = b->AddComponent<FlowShooterLink>();

    // ShooterOf is given the flow's base type, so it has to find its way back from there to the
    // shooter.
    GameManagerShooter* flowA = linkA;
    EXPECT_EQ(FlowShooterLink::ShooterOf(flowA), shooterA);
    linkA->SetOpposingShooter(linkB);
    EXPECT_EQ(shooterA->opposingShooter.Get(), shooterB);
    // The same enemy goes into the list of others too; it is kept apart from opposingShooter, and
    // clearing it empties just that list.
    linkA->AddOtherOpposingShooter(linkB);
    ASSERT_EQ(shooterA->OtherOpposingShooters().size(), 1u);
    linkA->ClearOtherOpposingShooters();
    EXPECT_TRUE(shooterA->OtherOpposingShooters().empty());

    linkB->SetShotWaitTimeMultiplier(2.5f);
    linkB->SetDamageMultiplier(0.5f);
    linkB->SetHealthStages(3);
    EXPECT_FLOAT_EQ(shooterB->ShotWaitTimeMultiplier, 2.5f);
    EXPECT_FLOAT_EQ(shooterB->DamageMultiplier, 0.5f);
    EXPECT_EQ(linkB->HealthStages(), 3);
    EXPECT_EQ(FlowShooterLink::ShooterOf(nullptr), nullptr);
}

TEST(FlowShooterLink, WithoutAShooterEveryCallIsASilentSkip) {
    World world;
    auto* link = world.CreateGameObject("Empty")->AddComponent<FlowShooterLink>();
    link->SetActive(true, true);
    link->SetStats(100.f, 10.f);
    EXPECT_EQ(link->CurrentHealth(), 0);
    EXPECT_EQ(link->Follower(), nullptr);
    EXPECT_FALSE(link->Moving());
}

}  // namespace
}  // namespace duel
