// The shipped backdrops' decoration, loaded from the repository's assets as the game
// loads a backdrop: every regular and practice backdrop fills its decoration fields
// on its first frame, inside its own scene (gone again when it is unloaded), each
// place with its own kinds of decoration, and within the drawing budget of a
// backdrop even when every cell of every field is filled; blinking bulbs blink.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/EnvironmentData.h"
#include "game/data/SceneRecord.h"
#include "game/session/GameSession.h"
#include "game/universe/BoolObserver.h"
#include "game/universe/Level_Up_FX.h"
#include "game/universe/Light.h"
#include "game/universe/LightBulbToggle.h"
#include "game/universe/Universe.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "tests/support/ShippedAssets.h"

namespace duel {
namespace {

// What the software renderer draws of a backdrop at 60 frames a second beside the
// shooters (the same budget the backdrop tests hold the hand-placed props to).
// A decorated backdrop of about 35 renderers draws in 0.6 ms of a 2.9 ms frame
// under llvmpipe at 540 x 960 (docs/performance.md): 48 leaves the 60 frames a
// second far in reach.
constexpr int kMaxMeshRenderers = 48;

int RenderersUnder(GameObject& go) {
    return static_cast<int>(go.GetComponentsInChildren<MeshRenderer>().size());
}

TEST(BackdropDecoration, EveryRegularAndPracticeBackdropBuildsItsOwnDecorationInItsOwnScene) {
    LoadReport report;
    auto session = GameSession::Open({test::ShippedAssets(), {}, 1, ""}, report);
    ASSERT_TRUE(session) << report.Summary(test::ShippedAssets().string());
    World& world = session->world();
    AssetDatabase& db = session->assets();

    // Renderers per decoration template, counted on a scratch instance.
    std::map<std::string, int> templateRenderers;
    auto renderersOf = [&](const TemplateRef& t) {
        auto [it, fresh] = templateRenderers.emplace(t.id(), 0);
        if (fresh) {
            GameObject* probe = db.Instantiate(t);
            it->second = RenderersUnder(*probe);
            world.DestroyImmediate(probe);
        }
        return it->second;
    };

    std::map<std::string, std::set<std::string>> kindsByScene;
    for (const EnvironmentData* e : db.GetAll<EnvironmentData>()) {
        for (const RegularBackdrops& b : e->regularBackdrops) {
            const SceneRecord record = b.backdropScene.Value();
            SCOPED_TRACE(record.sceneName);
            world.scenes().LoadSceneAsync(record.sceneIndex, LoadSceneMode::Additive);
            for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
            Scene* scene = world.scenes().GetSceneByBuildIndex(record.sceneIndex);
            ASSERT_NE(scene, nullptr);

            int renderers = 0;
            int decorationRenderers = 0;
            int worstCase = 0;
            int built = 0;
            std::vector<Universe*> fields;
            for (GameObject* root : scene->GetRootGameObjects()) {
                renderers += RenderersUnder(*root);
                for (Universe* u : root->GetComponentsInChildren<Universe>()) fields.push_back(u);
            }
            ASSERT_FALSE(fields.empty()) << "a backdrop without decoration";
            for (Universe* u : fields) {
                SCOPED_TRACE(u->gameObject().name());
                EXPECT_TRUE(u->errorless());
                GameObject* holder = u->universeParent();
                ASSERT_NE(holder, nullptr);
                EXPECT_EQ(holder->scene(), scene);
                decorationRenderers += RenderersUnder(*holder);
                built += holder->transform().childCount();
                int most = 0;
                for (const ObjectType& type : u->objectTypes) {
                    kindsByScene[record.sceneName].insert(type.transform.id());
                    most = std::max(most, renderersOf(type.transform));
                }
                const glm::ivec3 cells = u->gridCells();
                worstCase += cells.x * cells.y * cells.z * most;
            }
            EXPECT_GT(built, 0) << "the fields built nothing";

            // Blinking bulbs: after the first beat each "on" bulb's glow is lit and each
            // "off" bulb's dark, as the scene's wiring switches them.
            std::vector<LightBulbToggle*> toggles;
            for (GameObject* root : scene->GetRootGameObjects()) {
                for (LightBulbToggle* t : root->GetComponentsInChildren<LightBulbToggle>())
                    toggles.push_back(t);
            }
            if (!toggles.empty()) {
                for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
                for (LightBulbToggle* t : toggles) {
                    ASSERT_TRUE(t->value);
                    for (const auto& [bulbs, lit] :
                         {std::pair{&t->onLights, true}, std::pair{&t->offLights, false}}) {
                        for (const Ref<BoolObserver>& bulb : *bulbs) {
                            ASSERT_TRUE(bulb);
                            ASSERT_GT(bulb->transform().childCount(), 0);
                            EXPECT_EQ(bulb->transform().GetChild(0)->gameObject().activeSelf(),
                                      lit);
                        }
                    }
                    EXPECT_FALSE(t->onLights.empty() || t->offLights.empty());
                }
            }
            EXPECT_LE(renderers - decorationRenderers + worstCase, kMaxMeshRenderers)
                << "with every cell filled; now " << renderers;

            world.scenes().UnloadSceneAsync(*scene);
            world.Step(1.0f / 60.0f);
            EXPECT_EQ(world.Find("universeParent"), nullptr)
                << "decoration left behind by the unload";
        }
    }
    // Each place has a look of its own: no two backdrops scatter the same kinds.
    ASSERT_GE(kindsByScene.size(), 10u);
    for (auto a = kindsByScene.begin(); a != kindsByScene.end(); ++a) {
        for (auto b = std::next(a); b != kindsByScene.end(); ++b) {
            EXPECT_NE(a->second, b->second) << a->first << " and " << b->first;
        }
    }
}

TEST(BackdropDecoration, TheShippedLevelUpEffectPlaysThroughToItsEnd) {
    LoadReport report;
    auto session = GameSession::Open({test::ShippedAssets(), {}, 1, ""}, report);
    ASSERT_TRUE(session) << report.Summary(test::ShippedAssets().string());
    World& world = session->world();
    GameObject* go =
        session->assets().Instantiate("decoration/levelUpFx", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(go, nullptr);
    auto* fx = go->GetComponent<Level_Up_FX>();
    ASSERT_NE(fx, nullptr);
    ASSERT_TRUE(fx->levelUpFX_A && fx->levelUpFX_B && fx->levelup_Light);
    int finishes = 0;
    Connection done = fx->onFinish.AddListener([&] { ++finishes; });
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(fx->levelUpFX_A->activeSelf());
    fx->Play();
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
    EXPECT_TRUE(fx->levelUpFX_A->activeSelf());
    EXPECT_TRUE(fx->levelUpFX_B->activeSelf());
    EXPECT_GT(fx->levelup_Light->intensity, 2.5f);
    for (int i = 0; i < 130; ++i) world.Step(1.0f / 60.0f);
    EXPECT_FALSE(fx->levelUpFX_A->activeSelf());
    EXPECT_FALSE(fx->levelUpFX_B->activeSelf());
    EXPECT_FLOAT_EQ(fx->levelup_Light->intensity, 0.0f);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace duel
