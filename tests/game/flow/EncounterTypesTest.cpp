// The encounter controller as data: its encounters and path from a scene file, and
// the milestone calls that the path's triggers make as a follower walks past them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/ABTestManager.h"
#include "game/flow/EncounterController.h"
#include "game/flow/EncounterTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/catalog/PathTriggerCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/path/PathFollower.h"
#include "platform/path/SplinePath.h"
#include "platform/prefs/PrefsStore.h"

namespace duel {
namespace {

// The fixture folder is found from this source file's own path, not the working directory, so the
// EncounterData folder must sit beside the source when the test runs.
std::filesystem::path FixtureRoot() {
    return std::filesystem::path(__FILE__).parent_path() / "EncounterData";
}

// Builds a new registry on each call: the path types by hand, then the encounter types through the
// game's own RegisterEncounterTypes, so that registration is under test too.
std::shared_ptr<TypeRegistry> Registry() {
    auto r = std::make_shared<TypeRegistry>();
    // The path types as the engine's catalogue registers them (this module does not
    // link the catalogue).
    r->Record<PathTriggerGroup>("PathTriggerGroup")
        .Field("name", &PathTriggerGroup::name)
        .Field("distances", &PathTriggerGroup::distances)
        .Field("onTrigger", &PathTriggerGroup::onTrigger);
    r->Component<SplinePath>("SplinePath")
        .Field("points", &SplinePath::points)
        .Field("triggerGroups", &SplinePath::triggerGroups);
    r->Component<PathFollower>("PathFollower")
        .Field("follow", &PathFollower::follow)
        .Field("followSpeed", &PathFollower::followSpeed);
    RegisterEncounterTypes(*r);
    return r;
}

TEST(EncounterTypes, PathTriggersInDataReportTheWalksMilestones) {
    // The switches are static and outlive a test, so they are reset before the one switch this
    // test needs is turned on.
    ABTestManager::ResetSwitches();
    ABTestManager::InGameShop = true;
    // Declared before the world so that it is destroyed after it; the load options keep only a
    // pointer to it.
    PrefsStore prefs;
    World world;
    AssetDatabase& db = world.Get<AssetDatabase>();
    AssetLoadOptions options{FixtureRoot(), Registry()};
    options.prefs = &prefs;
    const LoadReport report = db.Load(options);
    ASSERT_TRUE(report.ok()) << report.Summary(FixtureRoot().string());
    // The load is asynchronous: one frame is stepped before the scene's objects are looked up.
    world.scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    world.Step(1.0f / 60.0f);

    auto* ec = world.FindObjectOfType<EncounterController>();
    ASSERT_NE(ec, nullptr);
    ASSERT_EQ(ec->EncounterCount(), 2);
    // Compares addresses: the reference in the data must resolve to the very object in the loaded
    // scene, not to an equal copy.
    EXPECT_EQ(ec->Encounters()[0].enemyPoint.Get(),
              &ec->transform().Find("EnemyPoint0")->gameObject());
    EXPECT_TRUE(ec->Encounters()[0].otherEnemyPoints.empty());
    ASSERT_EQ(ec->Encounters()[1].otherEnemyPoints.size(), 1u);
    EXPECT_EQ(ec->Encounters()[1].otherEnemyPoints[0].Get(),
              &ec->transform().Find("ExtraPoint")->gameObject());
    // The larger of the two encounters: the first has its enemy point alone, 1, the second its
    // enemy point and one extra, 1 + 1 = 2.
    EXPECT_EQ(ec->GetMaxPotentialEnemiesForEncounter(), 2);
    ASSERT_NE(ec->PlayerPath(), nullptr);
    EXPECT_EQ(ec->PlayerPath()->gameObject().name(), "PlayerPath");

    std::vector<std::string> milestones;
    Connection a = ec->onEncounterStart.Connect([&] { milestones.push_back("encounter"); });
    Connection b = ec->onShopOpen.Connect([&] { milestones.push_back("shop"); });
    // The label records which path was passed, so a stop reported with another path fails the
    // final comparison.
    Connection c = ec->onStop.Connect([&](SplinePath* path) {
        milestones.push_back(path == ec->PlayerPath() ? "stop on the player's path"
                                                      : "stop elsewhere");
    });
    // The walker is attached only after the listeners are connected, so no milestone can pass
    // unrecorded.
    ec->transform().Find("Walker")->gameObject().GetComponent<PathFollower>()->AttachToPath(
        ec->PlayerPath());
    // 240 frames of 1/60 s, 4 s of game time, for the walker to pass the triggers.
    for (int i = 0; i < 4 * 60; ++i) world.Step(1.0f / 60.0f);
    // The whole list is compared, so a milestone that is missing, repeated or out of order fails.
    EXPECT_EQ(milestones,
              (std::vector<std::string>{"encounter", "shop", "stop on the player's path"}));
    ABTestManager::ResetSwitches();
}

}  // namespace
}  // namespace duel
