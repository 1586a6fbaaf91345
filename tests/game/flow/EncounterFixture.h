#pragma once
// A World with the real level controller, walking stand-in shooters (each with a real
// PathFollower) and an encounter backdrop scene built in code: the player's path with
// its encounter, stop and shop triggers, the enemies' spawn points with their own
// paths, and optionally an in-game shop stall.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/ABTestManager.h"
#include "game/data/EncounterShooter.h"
#include "game/flow/EncounterController.h"
#include "game/flow/EncounterShop.h"
#include "game/flow/GameManager.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/path/PathFollower.h"
#include "platform/path/SplinePath.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/shared/SharedVar.h"

namespace duel::testing {

// The speed at which a shooter walks a path (units per second), as the game's shooter sets it.
inline constexpr float kWalkSpeed = 2.75f;

// A shooter that walks and turns as the game's shooter does, without a body: turning
// is instant, and it records what it was asked.
class WalkingShooter : public EncounterShooter {
  public:
    struct Look {
        bool look, shoot, setActive;
        bool operator==(const Look&) const = default;
    };
    float health = 100.0f;
    float maxHealth = 100.0f;
    bool active = false;
    bool firing = false;  // an enemy that was activated with shoot
    bool moving = false;
    bool dummy = false;
    bool isPlayer = false;
    int stages = 1;
    int resets = 0;
    float waitMultiplier = 1.0f;
    float damageMultiplier = 1.0f;
    std::vector<Look> looks;
    Ref<Transform> shopLookedAt;
    int shopLooks = 0;
    Ref<Transform> cached;
    Ref<GameManagerShooter> opponent;
    std::vector<Ref<GameManagerShooter>> others;
    SharedRef<float> shownHealth{-1.0f};  // the health value given for the user interface

    void OnEnable() override {
        if (PathFollower* f = Follower())
            endReached_ = f->onEndReached.Connect([this](glm::vec3) { SetMoving(false); });
    }
    void OnDisable() override { endReached_.Disconnect(); }

    // GameManagerShooter
    void SetActive(bool value, bool shoot) override {
        active = value;
        firing = value && shoot && !isPlayer;
    }
    void ResetShooter(Transform* spawn) override {
        ++resets;
        if (spawn && spawn != &transform()) transform().SetPosition(spawn->position());
        health = maxHealth;
        stages = 1;
    }
    void ResetHealth() override { health = maxHealth; }
    void Revive(float h) override { health = h; }
    void ResetArmSwing() override {}
    void ResetAnimator(bool) override {}
    void SetStats(float, float) override {}
    void SetMoving(bool value) override {
        moving = value;
        SetActive(!value, false);
        if (PathFollower* f = Follower()) f->followSpeed = value ? kWalkSpeed : 0.0f;
    }
    void LookAtOpponent(bool look, bool shoot, bool setActive) override {
        looks.push_back({look, shoot, setActive});
        if (PathFollower* f = Follower()) f->follow = f->applyDirectionRotation = !look;
        if (!look || !opponentOrPlayer()) return;
        SetActive(setActive, shoot);
    }
    void LookAtOpponentInstant(bool look, bool shoot) override {
        if (PathFollower* f = Follower()) f->follow = f->applyDirectionRotation = !look;
        if (look && shoot) SetActive(true, true);
    }
    void DoDance(float) override {}
    int CurrentHealth() const override { return static_cast<int>(std::nearbyint(health)); }
    void SetCurrentPowerup(const PowerupAsset*) override {}
    bool IsDummy() const override { return dummy; }
    void SetIsDummy(bool value) override { dummy = value; }
    void SetWeapon(const WeaponAsset*, std::optional<ShaderKind>, Color, bool) override {}
    void SetSkin(const CharacterData*) override {}
    void SetHeadwear(const HeadwearAsset*, bool) override {}
    Transform* CachedSpawnPoint() const override { return cached.Get(); }

    // EncounterShooter
    bool Moving() const override { return moving; }
    void LookAtShop(Transform* shop) override {
        ++shopLooks;
        moving = false;
        shopLookedAt = shop;
        if (PathFollower* f = Follower()) f->follow = f->applyDirectionRotation = false;
    }
    int HealthStages() const override { return stages; }
    void SetHealthStages(int value) override { stages = value; }
    float BaseMaxHealth() const override { return maxHealth; }
    void SetOpposingShooter(GameManagerShooter* o) override { opponent = o; }
    void ClearOtherOpposingShooters() override { others.clear(); }
    void AddOtherOpposingShooter(GameManagerShooter* o) override { others.emplace_back(o); }
    void SetCachedSpawnPoint(Transform* spawn) override { cached = spawn; }
    PathFollower* Follower() const override { return gameObject().GetComponent<PathFollower>(); }
    void SetShotWaitTimeMultiplier(float v) override { waitMultiplier = v; }
    void SetDamageMultiplier(float v) override { damageMultiplier = v; }
    void SetSOHealthVariables(SharedRef<float> current, SharedRef<float>,
                              SharedRef<float>) override {
        shownHealth = std::move(current);
    }

    float distance() const { return Follower()->distance(); }

  private:
    // The player turns to its opponents without one being set on it.
    bool opponentOrPlayer() const { return isPlayer || opponent; }
    Connection endReached_;
};

class StandInShop : public EncounterShop {
  public:
    int opened = 0;
    int left = 0;
    void OpenShop() override { ++opened; }
    void LeaveShop() override { ++left; }
};

class EncounterTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Along the player's path (units from its start).
    static constexpr float kShopAt = 5.0f;
    static constexpr float kSecondEncounterAt = 11.0f;
    static constexpr float kPlayerStopAt = 15.0f;
    // Along the boss's path: where its walk in ends, and the spacing of its later stops.
    static constexpr float kBossStopSpacing = 3.0f;

    EncounterTest() {
        ABTestManager::ResetSwitches();
        EncounterController::ShowFullScreenMessage = [this](const std::string& text) {
            messages.push_back(text);
        };
        TesselSettings settings;
        settings.interstitialSeconds = 0.01f;
        world.Get<TesselKitSimulation>().Configure(settings, "", {});
        world.scenes().SetBuildList({"Main", "Encounters"});
        world.scenes().SetSceneSource([this](Scene& scene, std::string&) {
            BuildEncounterScene(scene);
            return true;
        });
        world.scenes().CreateScene("Main");
        environment.environmentName = "Walk";
        environment.regularBackdrops = {
            {0, SharedRef<SceneRecord>(SceneRecord{"Encounters", 1, true})}};
        rules.levelsBetweenBossBattles = 3;
        recorder = world.Get<EventBus>().Subscribe(
            [this](const EventMessage& m) { events.push_back(m.name); });
    }
    ~EncounterTest() override {
        ABTestManager::ResetSwitches();
        EncounterController::ShowFullScreenMessage = nullptr;
        TesselKit::Reset();
    }

    WalkingShooter* MakeShooter(const std::string& name, Scene& scene) {
        GameObject* go = world.CreateGameObject(name, scene);
        go->AddComponent<PathFollower>();
        return go->AddComponent<WalkingShooter>();
    }

    // The main scene's level controller, shooters and transition camera; one frame run.
    void MakeLevel() {
        Scene& main = *world.scenes().GetSceneByName("Main");
        player = MakeShooter("Player", main);
        player->gameObject().SetTag("Player");
        player->isPlayer = true;
        enemy = MakeShooter("Enemy", main);
        transitionCamera =
            world.CreateGameObject("TransitionCamera", main)->AddComponent<VirtualCamera>();
        transitionCamera->gameObject().SetActive(false);
        GameObject* gmObject = world.CreateGameObject("GameManager", main);
        gmObject->SetTag("GameManager");
        gm = gmObject->AddComponent<GameManager>();
        gm->SetPrefsStore(&prefs);
        gm->playerShooter = player;
        gm->enemyShooter = enemy;
        gm->transitionVirtualCamera = transitionCamera;
        gm->currentLevel = SharedRef<int>(levelVar);
        gm->currentStage = SharedRef<int>(stageVar);
        gm->levelStages = SharedRef<LevelStages>(stagesVar);
        gm->endOfLevelReward = SharedRef<RewardData>(rewardVar);
        gm->isOnAdsOnboarding = SharedRef<bool>(true);  // no interstitial before a walk
        gm->defaultLevels = {&environment};
        gm->factionData = {&faction};
        gm->levelRules = &rules;
        gm->regularEnemyStageType = &regular;
        gm->bossEnemyStageType = &boss;
        gm->bonusStageType = &bonus;
        Step();
    }

    // "LoadGame" and on until "GameLoaded" has been handled.
    void LoadLevel() {
        world.Get<EventBus>().Send("LoadGame");
        for (int i = 0; i < 240 && !Sent("GameLoaded"); ++i) Step();
        ASSERT_TRUE(Sent("GameLoaded"));
        ec = gm->encounterController
                 ? dynamic_cast<EncounterController*>(gm->encounterController.Get())
                 : nullptr;
        ASSERT_NE(ec, nullptr);
    }

    // The fight at the current encounter was won: on to the next stage and its walk.
    void WalkToNextEncounter() {
        gm->NextStage();
        world.Get<EventBus>().Send("MoveToNextEncounter");
    }

    // Steps until `done` holds, at most `maxSeconds` of game time; the time it took.
    template <class Pred>
    float RunUntil(Pred done, float maxSeconds) {
        const float start = world.time().time();
        for (int i = 0, n = static_cast<int>(std::ceil(maxSeconds / kFrame)); i < n && !done(); ++i)
            Step();
        return world.time().time() - start;
    }
    void Step() { world.Step(kFrame); }
    bool Sent(const std::string& name) const {
        for (const std::string& e : events) {
            if (e == name) return true;
        }
        return false;
    }
    bool TransitionCameraOn() const { return transitionCamera->gameObject().activeSelf(); }

    void BuildEncounterScene(Scene& scene) {
        GameObject* root = world.CreateGameObject("Root", scene);
        auto* controller = root->AddComponent<EncounterController>();
        const Ref<EncounterController> self(controller);

        GameObject* pathObject = world.CreateGameObject("PlayerPath", &root->transform());
        auto* path = pathObject->AddComponent<SplinePath>();
        path->points = {{0, 0, 0}, {0, 0, 30}};
        path->triggerGroups.push_back(
            {"encounters", {kSecondEncounterAt}, [self](const PathTriggerEvent&) {
                 if (self) self->ReachEncounter();
             }});
        path->triggerGroups.push_back({"stops", {kPlayerStopAt}, [self](const PathTriggerEvent& e) {
                                           if (self) self->ReachStop(e.path);
                                       }});
        if (withShop) {
            path->triggerGroups.push_back({"shop", {kShopAt}, [self](const PathTriggerEvent&) {
                                               if (self) self->ReachInGameShop();
                                           }});
            GameObject* stall = world.CreateGameObject("Stall", &root->transform());
            stall->transform().SetPosition({3, 0, kShopAt});
            shop = stall->AddComponent<StandInShop>();
        }
        controller->playerPath = path;

        // The first encounter's enemy walks in along a long path without stops (or stands).
        GameObject* first = world.CreateGameObject("EnemyPoint0", &root->transform());
        first->transform().SetPosition({0, 0, 6});
        if (firstEnemyWalksIn) first->AddComponent<SplinePath>()->points = {{4, 0, 0}, {4, 0, 20}};
        // The boss walks in to its first stop, then has `bossStopsAhead` more ahead.
        GameObject* second = world.CreateGameObject("EnemyPoint1", &root->transform());
        second->transform().SetPosition({0, 0, 18});
        auto* bossPath = second->AddComponent<SplinePath>();
        bossPath->points = {{0, 0, -3}, {0, 0, 40}};
        PathTriggerGroup stops{"stops", {bossWalkInStop}, [self](const PathTriggerEvent& e) {
                                   if (self) self->ReachStop(e.path);
                               }};
        for (int i = 1; i <= bossStopsAhead; ++i)
            stops.distances.push_back(bossWalkInStop + kBossStopSpacing * i);
        bossPath->triggerGroups.push_back(stops);
        controller->opponentEncounters = {{first, {}}, {second, {}}};
        for (std::size_t e = 0; e < extraPoints.size() && e < controller->opponentEncounters.size();
             ++e) {
            for (int k = 0; k < extraPoints[e]; ++k) {
                GameObject* p = world.CreateGameObject("ExtraPoint", &root->transform());
                p->transform().SetPosition(
                    {-2.0f - static_cast<float>(k), 0, 6.0f + 12.0f * static_cast<float>(e)});
                controller->opponentEncounters[e].otherEnemyPoints.emplace_back(p);
            }
        }
    }

    PrefsStore prefs;
    SharedVar<int> levelVar{"CurrentLevel", 1};
    SharedVar<int> stageVar{"CurrentStage", 0};
    SharedVar<LevelStages> stagesVar{"LevelStages", {}};
    SharedVar<RewardData> rewardVar{"EndOfLevelReward", {}};
    SharedVar<float> extraHealthVars[2] = {{"Extra0Health", 30.0f}, {"Extra1Health", 40.0f}};
    EnvironmentData environment;
    FactionData faction;
    LevelRules rules;
    StageType regular, boss, bonus;
    // Scene options, read when the backdrop is built.
    bool withShop = false;
    bool firstEnemyWalksIn = true;
    int bossStopsAhead = 1;
    float bossWalkInStop = 3.0f;
    std::vector<int> extraPoints = {0, 0};  // extra enemies' spawn points per encounter

    World world;
    GameManager* gm = nullptr;
    EncounterController* ec = nullptr;
    WalkingShooter* player = nullptr;
    WalkingShooter* enemy = nullptr;
    VirtualCamera* transitionCamera = nullptr;
    StandInShop* shop = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> messages;
    Connection recorder;
};

}  // namespace duel::testing
