// The level controller and the event components as data: a main scene whose
// launcher sends "LoadGame" through a DelayCall and a SendGameEvent, and backdrop
// scenes loaded from files through the SceneManager.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/combat/ShooterTypes.h"
#include "game/data/DataTypes.h"
#include "game/flow/DelayCall.h"
#include "game/flow/GameManagerTypes.h"
#include "game/flow/SendGameEvent.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TypeRegistry.h"
#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

std::filesystem::path FixtureRoot() {
    return std::filesystem::path(__FILE__).parent_path() / "GameManagerData";
}

// Gathers the three groups of types the load can draw on; the test later finds a GameManager, a
// ShooterController and a StageType that came out of the files.
std::shared_ptr<TypeRegistry> Registry() {
    auto r = std::make_shared<TypeRegistry>();
    RegisterDataTypes(*r);
    RegisterGameManagerTypes(*r);
    RegisterShooterTypes(*r);
    return r;
}

TEST(GameManagerData, TheLauncherLoadsTheFirstBackdropAndTheStageIsSetUpFromFiles) {
    // The switches are static and outlive a test, so they are reset before the run as well as
    // after it.
    ABTestManager::ResetSwitches();
    // Declared before the world, and so destroyed after it, because the load options keep a
    // pointer to it.
    PrefsStore prefs;
    World world;
    AssetDatabase& db = world.Get<AssetDatabase>();
    AssetLoadOptions options{FixtureRoot(), Registry()};
    options.prefs = &prefs;
    const LoadReport report = db.Load(options);
    ASSERT_TRUE(report.ok()) << report.Summary(FixtureRoot().string());

    std::vector<std::string> events;
    // Subscribed before the scene is loaded, so that the launcher's first event is recorded too.
    Connection c =
        world.Get<EventBus>().Subscribe([&](const EventMessage& m) { events.push_back(m.name); });
    world.scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    // 60 frames make one second: enough for the launcher's delay and the 0.4 s between scene and
    // GameLoaded, but too short for ShowHelp, due another 0.5 s later.
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);

    auto* gm = world.FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(events.size(), 3u) << "LoadGame, GameLoaded, NewLevelLoaded, ShowHelp follows";
    EXPECT_EQ(events[0], "LoadGame");
    EXPECT_EQ(events[1], "GameLoaded");
    EXPECT_EQ(events[2], "NewLevelLoaded");
    Scene* backdrop = gm->CurrentBackdropScene();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->name() == "backdrops/yard" || backdrop->name() == "backdrops/city")
        << backdrop->name();
    ASSERT_NE(gm->PlayerSpawn(), nullptr);
    ShooterController* player = gm->PlayerShooter();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CachedSpawnPoint(), gm->PlayerSpawn());
    ASSERT_EQ(gm->CurrentLevelStages().stages.size(), 1u);
    // Compares pointers: the stage list must refer to the database's own asset, not to an equal
    // copy.
    EXPECT_EQ(gm->CurrentLevelStages().stages[0], db.Get<StageType>("stages/regular"));
    EXPECT_TRUE(gm->IsRegularEnemyStage());

    // The play button's event starts the fight.
    world.Find("PlayButton")->GetComponent<SendGameEvent>()->DoSendEvent();
    EXPECT_TRUE(player->Active());
    ABTestManager::ResetSwitches();
}

}  // namespace
}  // namespace duel::testing
