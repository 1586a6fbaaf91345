// The shipped backdrops played by the game's own level controller, in the main scene
// from the real assets: "LoadGame" loads the chosen backdrop additively by its build
// index, the controller wires its spawn points (or its encounters) and "GameLoaded"
// follows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/ABTestManager.h"
#include "game/data/EnvironmentData.h"
#include "game/data/SceneRecord.h"
#include "game/flow/EncounterController.h"
#include "game/flow/GameManager.h"
#include "game/session/GameSession.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/events/EventBus.h"
#include "platform/path/SplinePath.h"
#include "tests/support/ShippedAssets.h"

namespace duel {
namespace {

TEST(BackdropsInTheGame, TheLevelControllerLoadsAndWiresEveryBackdrop) {
    LoadReport report;
    auto session = GameSession::Open({test::ShippedAssets(), {}, 1, ""}, report);
    ASSERT_TRUE(session) << report.Summary(test::ShippedAssets().string());
    World& world = session->world();
    std::vector<std::string> events;
    Connection listener =
        world.Get<EventBus>().Subscribe([&](const EventMessage& m) { events.push_back(m.name); });
    auto run = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) world.Step(1.0f / 60.0f);
    };
    auto sent = [&](const char* name) {
        return std::find(events.begin(), events.end(), name) != events.end();
    };

    ASSERT_FALSE(session->assets().buildList().empty());
    ASSERT_EQ(session->assets().buildList().front(), "main");
    world.scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    run(0.5f);
    GameManager* gm = world.FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);

    std::vector<SceneRecord> records;
    for (const EnvironmentData* e : session->assets().GetAll<EnvironmentData>()) {
        for (const RegularBackdrops& b : e->regularBackdrops)
            records.push_back(b.backdropScene.Value());
        if (!e->bonusBackdropScene.Value().sceneName.empty())
            records.push_back(e->bonusBackdropScene.Value());
    }
    ASSERT_FALSE(records.empty());

    for (const SceneRecord& record : records) {
        SCOPED_TRACE(record.sceneName);
        // The controller's own way to force a backdrop: the test scene, when enabled.
        gm->BindTestScene(SharedRef<SceneRecord>(record));
        events.clear();
        world.Get<EventBus>().Send("LoadGame");
        run(1.0f);

        Scene* scene = gm->CurrentBackdropScene();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->name(), record.sceneName);
        EXPECT_EQ(scene->buildIndex(), record.sceneIndex);
        // The previous backdrop went first: one backdrop at a time besides the main scene.
        EXPECT_EQ(world.scenes().sceneCount(), 2);

        Transform& root = scene->GetRoot(0)->transform();
        // The first fight is at the spawn points; on the encounter path the player's own
        // transform stands for its spawn (it is put at the start of its path).
        auto* encounters = root.gameObject().GetComponent<EncounterController>();
        EXPECT_EQ(gm->Encounters(), encounters);
        if (!encounters) {
            EXPECT_EQ(gm->PlayerSpawn(), root.Find("PlayerSpawn"));
        }
        EXPECT_EQ(gm->EnemySpawn(), root.Find("EnemySpawn"));
        EXPECT_NE(gm->EnemySpawn(), nullptr);
        EXPECT_TRUE(sent("GameLoaded"));
    }
    listener.Disconnect();
    session.reset();
    ABTestManager::ResetSwitches();
}

}  // namespace
}  // namespace duel
