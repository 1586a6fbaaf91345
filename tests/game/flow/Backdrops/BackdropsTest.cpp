// The shipped environments and their backdrop scenes, loaded from the repository's
// assets as the game loads them: every scene record names a scene at its own build
// index, and every backdrop gives the level controller what a fight needs.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/EnvironmentData.h"
#include "game/data/SceneRecord.h"
#include "game/flow/EncounterController.h"
#include "game/session/GameSession.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/path/SplinePath.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "tests/support/ShippedAssets.h"

namespace duel {
namespace {

// A backdrop is drawn by the software renderer at 60 frames a second next to the
// shooters: a few dozen primitives at most.
// A decorated backdrop of about 35 renderers draws in 0.6 ms of a 2.9 ms frame
// under llvmpipe at 540 x 960 (docs/performance.md): 48 leaves the 60 frames a
// second far in reach.
constexpr int kMaxMeshRenderers = 48;
// The fighters' chests, where shots fly.
constexpr float kChestHeight = 1.3f;
// A shot that misses meets a wall this far on at most (the end of an encounter path's street).
constexpr float kWallWithin = 45.0f;
// How far off the duel plane an extra enemy may stand and still take the player's shots.
constexpr float kDuelPlaneTolerance = 0.2f;
// A bullet's own radius, and a fighter's body around its chest.
constexpr float kBulletRadius = 0.06f;
constexpr float kBodyRadius = 0.3f;
// An extra enemy on the main enemy's level stands this far from it, or higher or lower
// than it by more than kOtherLevel, so that the main enemy's fallen body does not cover it.
constexpr float kClearBehind = 2.5f;
constexpr float kOtherLevel = 0.9f;

std::string Describe(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

class Backdrops : public ::testing::Test {
  protected:
    void SetUp() override {
        session = GameSession::Open({test::ShippedAssets(), {}, 1, ""}, report);
        ASSERT_TRUE(session) << report.Summary(test::ShippedAssets().string());
        environments = session->assets().GetAll<EnvironmentData>();
    }

    // Every scene record of every environment, with where it comes from.
    std::vector<std::pair<std::string, SceneRecord>> Records() const {
        std::vector<std::pair<std::string, SceneRecord>> out;
        for (const EnvironmentData* e : environments) {
            const std::string id(session->assets().IdOf(e));
            for (std::size_t i = 0; i < e->regularBackdrops.size(); ++i) {
                out.emplace_back(id + " regular " + std::to_string(i),
                                 e->regularBackdrops[i].backdropScene.Value());
            }
            const SceneRecord bonus = e->bonusBackdropScene.Value();
            if (!bonus.sceneName.empty()) out.emplace_back(id + " bonus", bonus);
        }
        return out;
    }

    // Loads the scene at `buildIndex` additively, as the level controller does, and
    // runs frames until it is in.
    Scene* Load(int buildIndex) {
        World& world = session->world();
        world.scenes().LoadSceneAsync(buildIndex, LoadSceneMode::Additive);
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
        return world.scenes().GetSceneByBuildIndex(buildIndex);
    }

    LoadReport report;
    std::unique_ptr<GameSession> session;
    std::vector<const EnvironmentData*> environments;
};

TEST_F(Backdrops, EveryEnvironmentCanBeVisitedFromItsFirstLevel) {
    // Three regular environments with a bonus backdrop each and the practice one.
    ASSERT_GE(environments.size(), 4u);
    int withBonus = 0;
    for (const EnvironmentData* e : environments) {
        SCOPED_TRACE(std::string(session->assets().IdOf(e)));
        ASSERT_FALSE(e->regularBackdrops.empty());
        // Level 1 must find a candidate: a backdrop may be used from level `levelBarrier`.
        int lowest = e->regularBackdrops.front().levelBarrier;
        for (const RegularBackdrops& b : e->regularBackdrops)
            lowest = std::min(lowest, b.levelBarrier);
        EXPECT_LE(lowest, 1);
        // Entries are told apart by barrier and scene: no two alike.
        for (std::size_t i = 0; i < e->regularBackdrops.size(); ++i) {
            for (std::size_t j = i + 1; j < e->regularBackdrops.size(); ++j) {
                EXPECT_FALSE(e->regularBackdrops[i] == e->regularBackdrops[j]) << i << " and " << j;
            }
        }
        if (!e->bonusBackdropScene.Value().sceneName.empty()) {
            ++withBonus;
            EXPECT_GT(e->bonusStageCountdownDuration, 0);
        }
    }
    EXPECT_GE(withBonus, 3);
}

TEST_F(Backdrops, EverySceneRecordNamesItsSceneAtItsBuildIndex) {
    const std::vector<std::string>& build = session->assets().buildList();
    const auto records = Records();
    ASSERT_FALSE(records.empty());
    for (const auto& [where, record] : records) {
        SCOPED_TRACE(where + ": " + record.sceneName);
        EXPECT_TRUE(record.isSceneEnabled);
        EXPECT_TRUE(session->assets().HasScene(record.sceneName));
        ASSERT_GE(record.sceneIndex, 0);
        ASSERT_LT(record.sceneIndex, static_cast<int>(build.size()));
        EXPECT_EQ(build[static_cast<std::size_t>(record.sceneIndex)], record.sceneName);
        // Loading by the index, as the level controller does, brings that very scene.
        Scene* scene = Load(record.sceneIndex);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->name(), record.sceneName);
        session->world().scenes().UnloadSceneAsync(*scene);
        session->world().Step(1.0f / 60.0f);
    }
}

TEST_F(Backdrops, EveryBackdropHoldsAFightTheLevelControllerCanWire) {
    const auto records = Records();
    std::map<int, std::string> scenes;  // each scene once, by build index
    for (const auto& [where, record] : records) scenes.emplace(record.sceneIndex, record.sceneName);
    ASSERT_FALSE(scenes.empty());
    World& world = session->world();
    PhysicsService& physics = world.Get<PhysicsService>();
    const std::uint32_t ground = world.layers().GetMask({"Ground"});
    ASSERT_NE(ground, 0u);

    for (const auto& [index, name] : scenes) {
        SCOPED_TRACE(name);
        Scene* scene = Load(index);
        ASSERT_NE(scene, nullptr);
        ASSERT_GE(scene->rootCount(), 1);
        // The level controller looks only under the first root object.
        Transform& root = scene->GetRoot(0)->transform();
        Transform* player = root.Find("PlayerSpawn");
        Transform* enemy = root.Find("EnemySpawn");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(enemy, nullptr);

        // They face each other across open ground, a duel's distance apart.
        const glm::vec3 p = player->position();
        const glm::vec3 e = enemy->position();
        glm::vec3 across = e - p;
        across.y = 0.0f;
        EXPECT_GT(glm::length(across), 5.0f);
        EXPECT_LT(glm::length(across), 12.0f);
        across = glm::normalize(across);
        EXPECT_GT(glm::dot(player->forward(), across), 0.99f);
        EXPECT_GT(glm::dot(enemy->forward(), -across), 0.99f);

        // Each stands on the ground: the shooters' ground snap, a ray down from a metre
        // above, finds ground at the spawn point's height.
        for (const Transform* spawn : {player, enemy}) {
            const glm::vec3 s = spawn->position();
            const auto hit = physics.Raycast(s + glm::vec3(0, 1, 0), {0, -1, 0},
                                             PhysicsService::kInfinity, ground);
            ASSERT_TRUE(hit.has_value()) << spawn->gameObject().name();
            EXPECT_NEAR(hit->point.y, s.y, 0.02f) << spawn->gameObject().name();
        }

        // Nothing stands between the fighters, and a shot that misses stops at a wall
        // beyond either of them instead of flying on for ever.
        const glm::vec3 pc = p + glm::vec3(0, kChestHeight, 0);
        const glm::vec3 ec = e + glm::vec3(0, kChestHeight, 0);
        EXPECT_FALSE(physics.Raycast(pc, ec - pc, glm::length(ec - pc)).has_value());
        EXPECT_TRUE(physics.Raycast(ec, ec - pc, kWallWithin, ground).has_value())
            << "behind the enemy";
        EXPECT_TRUE(physics.Raycast(pc, pc - ec, kWallWithin, ground).has_value())
            << "behind the player";

        int renderers = 0;
        for (GameObject* r : scene->GetRootGameObjects()) {
            renderers += static_cast<int>(r->GetComponentsInChildren<MeshRenderer>().size());
        }
        EXPECT_GT(renderers, 5) << "a backdrop is a place, not a bare floor";
        EXPECT_LE(renderers, kMaxMeshRenderers);

        world.scenes().UnloadSceneAsync(*scene);
        world.Step(1.0f / 60.0f);
    }
}

TEST_F(Backdrops, EveryEncounterPathWalksFromFightToFightOnTheGround) {
    World& world = session->world();
    PhysicsService& physics = world.Get<PhysicsService>();
    const std::uint32_t ground = world.layers().GetMask({"Ground"});
    auto onGround = [&](const glm::vec3& at) {
        const auto hit =
            physics.Raycast(at + glm::vec3(0, 1, 0), {0, -1, 0}, PhysicsService::kInfinity, ground);
        return hit && std::abs(hit->point.y - at.y) < 0.05f;
    };
    auto walkable = [&](const SplinePath& path) {
        for (float d = 0.0f; d <= path.length(); d += 0.5f) {
            if (!onGround(path.GetPositionAtDistance(d))) return false;
        }
        return onGround(path.GetPositionAtDistance(path.length()));
    };
    int paths = 0;
    for (const EnvironmentData* e : environments) {
        for (const RegularBackdrops& b : e->regularBackdrops) {
            const SceneRecord record = b.backdropScene.Value();
            SCOPED_TRACE(record.sceneName);
            Scene* scene = Load(record.sceneIndex);
            ASSERT_NE(scene, nullptr);
            Transform& root = scene->GetRoot(0)->transform();
            auto* ec = root.gameObject().GetComponent<EncounterController>();
            if (!ec) {
                // Without encounters the backdrop is a single fight at its spawn points.
                EXPECT_EQ(root.gameObject().GetComponentInChildren<EncounterController>(), nullptr);
            } else {
                ++paths;
                // Three to five fights, the last one the boss's in a boss level.
                EXPECT_GE(ec->EncounterCount(), 3);
                EXPECT_LE(ec->EncounterCount(), 5);
                SplinePath* walk = ec->PlayerPath();
                ASSERT_NE(walk, nullptr);
                EXPECT_TRUE(walkable(*walk)) << "the player's path";
                // A trigger at each later encounter's stop, in walking order.
                std::vector<float> stops{0.0f};
                for (const PathTriggerGroup& g : walk->triggerGroups) {
                    if (g.name == "Encounters")
                        stops.insert(stops.end(), g.distances.begin(), g.distances.end());
                }
                ASSERT_EQ(static_cast<int>(stops.size()), ec->EncounterCount());
                EXPECT_TRUE(std::is_sorted(stops.begin(), stops.end()));
                // The first fight is the one at the spawn points, as off the encounter path.
                EXPECT_EQ(ec->Encounters()[0].enemyPoint.Get(),
                          &root.Find("EnemySpawn")->gameObject());
                EXPECT_LT(glm::length(walk->GetPositionAtDistance(0.0f) -
                                      root.Find("PlayerSpawn")->position()),
                          0.05f);

                for (int k = 0; k < ec->EncounterCount(); ++k) {
                    SCOPED_TRACE("encounter " + std::to_string(k));
                    GameObject* point =
                        ec->Encounters()[static_cast<std::size_t>(k)].enemyPoint.Get();
                    ASSERT_NE(point, nullptr);
                    // An enemy that walks in fights where its walk first stops.
                    glm::vec3 enemyAt = point->transform().position();
                    if (const SplinePath* in = point->GetComponent<SplinePath>()) {
                        EXPECT_TRUE(walkable(*in)) << "the enemy's walk in";
                        float firstStop = in->length();
                        int stopCount = 0;
                        for (const PathTriggerGroup& g : in->triggerGroups) {
                            for (float d : g.distances)
                                firstStop = std::min(firstStop, in->TriggerDistance(d));
                            stopCount += static_cast<int>(g.distances.size());
                        }
                        EXPECT_GT(stopCount, 0) << "a walk in ends at a stop";
                        enemyAt = in->GetPositionAtDistance(firstStop);
                        // The boss has stops ahead to fall back to between its health stages.
                        if (k == ec->EncounterCount() - 1) {
                            EXPECT_GE(in->CountTriggersBeyond(firstStop + 0.01f), 2);
                        }
                        // The enemy and the player set off together at one pace: the enemy
                        // must be at its stop before the player reaches the encounter, or the
                        // fight starts with it caught halfway in.
                        if (k > 0) {
                            const float playerWalk = stops[static_cast<std::size_t>(k)] -
                                                     stops[static_cast<std::size_t>(k - 1)];
                            EXPECT_LT(firstStop, playerWalk - 0.5f)
                                << "the enemy's walk in outlasts the player's";
                        }
                        if (k == ec->EncounterCount() - 1) {
                            // A fleeing boss runs to its next stop and the player follows to
                            // its own: each pair of stops a duel apart with a clear shot. Three
                            // health stages at most make two flights.
                            std::vector<float> flights;
                            for (const PathTriggerGroup& g : in->triggerGroups) {
                                for (float d : g.distances) {
                                    if (in->TriggerDistance(d) > firstStop + 0.01f)
                                        flights.push_back(in->TriggerDistance(d));
                                }
                            }
                            std::vector<float> follows;
                            for (const PathTriggerGroup& g : walk->triggerGroups) {
                                if (g.name != "Stops") continue;
                                for (float d : g.distances) {
                                    if (walk->TriggerDistance(d) > stops.back() + 0.01f)
                                        follows.push_back(walk->TriggerDistance(d));
                                }
                            }
                            std::sort(flights.begin(), flights.end());
                            std::sort(follows.begin(), follows.end());
                            flights.resize(std::min<std::size_t>(flights.size(), 2));
                            ASSERT_GE(follows.size(), flights.size())
                                << "the player's stops behind the fleeing boss";
                            for (std::size_t i = 0; i < flights.size(); ++i) {
                                SCOPED_TRACE("flight " + std::to_string(i));
                                const glm::vec3 boss = in->GetPositionAtDistance(flights[i]);
                                const glm::vec3 follower = walk->GetPositionAtDistance(follows[i]);
                                glm::vec3 apart = boss - follower;
                                apart.y = 0.0f;
                                EXPECT_GT(glm::length(apart), 5.0f);
                                EXPECT_LT(glm::length(apart), 12.0f);
                                const glm::vec3 bc = boss + glm::vec3(0, kChestHeight, 0);
                                const glm::vec3 fc = follower + glm::vec3(0, kChestHeight, 0);
                                EXPECT_FALSE(
                                    physics.Raycast(fc, bc - fc, glm::length(bc - fc)).has_value())
                                    << "a clear shot";
                            }
                        }
                    }
                    const glm::vec3 playerAt =
                        walk->GetPositionAtDistance(stops[static_cast<std::size_t>(k)]);
                    glm::vec3 across = enemyAt - playerAt;
                    across.y = 0.0f;
                    EXPECT_GT(glm::length(across), 5.0f);
                    EXPECT_LT(glm::length(across), 12.0f);
                    EXPECT_GT(glm::dot(point->transform().forward(), -glm::normalize(across)),
                              0.99f);
                    EXPECT_TRUE(onGround(enemyAt));
                    const glm::vec3 pc = playerAt + glm::vec3(0, kChestHeight, 0);
                    const glm::vec3 ecPos = enemyAt + glm::vec3(0, kChestHeight, 0);
                    EXPECT_FALSE(
                        physics.Raycast(pc, ecPos - pc, glm::length(ecPos - pc)).has_value())
                        << "a clear shot";

                    // Extra enemies of a multi-enemy level stand by, on the ground, facing
                    // the player with a clear shot too. The player's shots fly in the upright
                    // plane through its weapon and the main enemy, so an extra enemy the
                    // player can hit stands in that plane, and once the main enemy has fallen
                    // a bullet flies from the player's chest to the extra's unhindered.
                    const glm::vec3 duelSide =
                        glm::normalize(glm::cross(glm::vec3(0, 1, 0), across));
                    for (const Ref<GameObject>& extra :
                         ec->Encounters()[static_cast<std::size_t>(k)].otherEnemyPoints) {
                        ASSERT_TRUE(extra);
                        const glm::vec3 x = extra->transform().position();
                        SCOPED_TRACE(extra->name() + " at " + Describe(x) + ", player at " +
                                     Describe(playerAt) + ", main enemy at " + Describe(enemyAt));
                        EXPECT_LT(std::abs(glm::dot(x - playerAt, duelSide)), kDuelPlaneTolerance)
                            << "off the duel plane";
                        const glm::vec3 chest = x + glm::vec3(0, kChestHeight, 0);
                        EXPECT_FALSE(
                            physics
                                .SphereCast(pc, kBulletRadius, chest - pc, glm::length(chest - pc))
                                .has_value())
                            << "no clear shot from the player";
                        EXPECT_TRUE(physics.OverlapSphere(chest, kBodyRadius).empty())
                            << "inside a wall";
                        // Clear of the main enemy once it has fallen: on another level, or far
                        // enough from it that its body does not cover the extra one.
                        glm::vec3 fromMain = x - enemyAt;
                        const float rise = std::abs(fromMain.y);
                        fromMain.y = 0.0f;
                        EXPECT_TRUE(rise > kOtherLevel || glm::length(fromMain) >= kClearBehind)
                            << "crowds the main enemy";
                        glm::vec3 toPlayer = playerAt - x;
                        toPlayer.y = 0.0f;
                        EXPECT_GT(glm::length(toPlayer), 5.0f);
                        EXPECT_LT(glm::length(toPlayer), 12.0f);
                        EXPECT_GT(glm::dot(extra->transform().forward(), glm::normalize(toPlayer)),
                                  0.99f);
                        EXPECT_TRUE(onGround(x)) << extra->name();
                        const glm::vec3 xc = x + glm::vec3(0, kChestHeight, 0);
                        EXPECT_FALSE(physics.Raycast(xc, pc - xc, glm::length(pc - xc)).has_value())
                            << extra->name();
                    }
                }
            }
            world.scenes().UnloadSceneAsync(*scene);
            world.Step(1.0f / 60.0f);
        }
    }
    EXPECT_GE(paths, 3);
}

TEST_F(Backdrops, EveryBonusBackdropKeepsItsTargetsInASafeZoneAroundTheFight) {
    World& world = session->world();
    PhysicsService& physics = world.Get<PhysicsService>();
    int bonusScenes = 0;
    for (const EnvironmentData* e : environments) {
        const SceneRecord bonus = e->bonusBackdropScene.Value();
        if (bonus.sceneName.empty()) continue;
        SCOPED_TRACE(bonus.sceneName);
        ++bonusScenes;
        Scene* scene = Load(bonus.sceneIndex);
        ASSERT_NE(scene, nullptr);
        Transform& root = scene->GetRoot(0)->transform();
        Transform* player = root.Find("PlayerSpawn");
        Transform* enemy = root.Find("EnemySpawn");
        ASSERT_TRUE(player && enemy);
        auto inSafeZone = [&](const glm::vec3& point) {
            for (Collider* c : physics.OverlapSphere(point, 0.05f)) {
                if (c->isTrigger() && c->gameObject().CompareTag("ShootableTargetSafeZone"))
                    return true;
            }
            return false;
        };
        // Targets stand and fly between the fighters: the whole stretch, and the air above it.
        const glm::vec3 p = player->position();
        const glm::vec3 en = enemy->position();
        for (float t : {0.0f, 0.5f, 1.0f}) {
            const glm::vec3 at = p + (en - p) * t;
            EXPECT_TRUE(inSafeZone(at + glm::vec3(0, 0.5f, 0))) << t;
            EXPECT_TRUE(inSafeZone(at + glm::vec3(0, 4.0f, 0))) << t;
        }
        // Off the play area a target counts as destroyed.
        EXPECT_FALSE(inSafeZone(p + glm::vec3(0, -3.0f, 0)));
        EXPECT_FALSE(inSafeZone(p + glm::vec3(0, 0.5f, -20.0f)));
        // Aim and ground rays pass through the zone.
        EXPECT_FALSE(physics.Raycast(p + glm::vec3(0, kChestHeight, 0), en - p, glm::length(en - p))
                         .has_value());
        world.scenes().UnloadSceneAsync(*scene);
        world.Step(1.0f / 60.0f);
    }
    EXPECT_GE(bonusScenes, 3);
}

}  // namespace
}  // namespace duel
