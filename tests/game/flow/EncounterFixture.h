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

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/combat/ShooterController.h"
#include "game/data/ABTestManager.h"
#include "game/flow/EncounterController.h"
#include "game/flow/EncounterShop.h"
#include "game/flow/FullScreenMessage.h"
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
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiText.h"
#include "tests/game/flow/BareShooter.h"

namespace duel::testing {

// The speed at which a shooter walks a path (units per second), as the game's shooter sets it.
inline constexpr float kWalkSpeed = 2.75f;

// The shooters are bare shooters (BareShooter.h) with a real PathFollower: they walk
// and turn (over half a second) as in the game, and a test reads where they are, which
// way they face and whether they take part in the fight.
inline float Distance(const ShooterController* shooter) {
    return shooter->Follower()->distance();
}

// Whether `shooter` faces `point` about the vertical, within a degree.
inline bool Faces(const ShooterController* shooter, const glm::vec3& point) {
    glm::vec3 to = point - shooter->transform().position();
    to.y = 0.0f;
    glm::vec3 forward = shooter->transform().forward();
    forward.y = 0.0f;
    if (glm::length(to) < 1e-4f || glm::length(forward) < 1e-4f) return false;
    return glm::dot(glm::normalize(to), glm::normalize(forward)) > std::cos(glm::radians(1.0f));
}

// Counts calls and does nothing else, so a visit does not end by itself: the test sends
// "LeaveInGameShop" to go on.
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
    // Beyond the second encounter, so a walk from the start meets the marks at 5 (with a shop), 11
    // and 15 in that order.
    static constexpr float kPlayerStopAt = 15.0f;
    // Along the boss's path: where its walk in ends, and the spacing of its later stops.
    static constexpr float kBossStopSpacing = 3.0f;

    EncounterTest() {
        ABTestManager::ResetSwitches();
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
        // A level has its bonus stage only where there is a backdrop to play it in.
        environment.bonusBackdropScene = SharedRef<SceneRecord>(SceneRecord{"Encounters", 1, true});
        rules.levelsBetweenBossBattles = 3;
        recorder = world.Get<EventBus>().Subscribe(
            [this](const EventMessage& m) { events.push_back(m.name); });
    }
    ~EncounterTest() override {
        ABTestManager::ResetSwitches();
        TesselKit::Reset();
    }

    ShooterController* MakeShooter(const std::string& name, Scene& scene) {
        GameObject* go = world.CreateGameObject(name, scene);
        go->AddComponent<PathFollower>();
        return AddBareShooter(*go);
    }
    // Lets the turns to face the fight (half a second of game time) end.
    void FinishTurns() {
        RunUntil([] { return false; }, 0.55f);
    }

    // The main scene's level controller, shooters and transition camera; one frame run.
    void MakeLevel() {
        Scene& main = *world.scenes().GetSceneByName("Main");
        player = MakeShooter("Player", main);
        player->gameObject().SetTag("Player");
        enemy = MakeShooter("Enemy", main);
        player->SetOpposingShooter(enemy);  // as the player's data sets it
        transitionCamera =
            world.CreateGameObject("TransitionCamera", main)->AddComponent<VirtualCamera>();
        transitionCamera->gameObject().SetActive(false);
        MakeMessage(main);
        GameObject* gmObject = world.CreateGameObject("GameManager", main);
        gmObject->SetTag("GameManager");
        gm = gmObject->AddComponent<GameManager>();
        gm->SetPrefsStore(&prefs);
        gm->SetPlayerShooter(player);
        gm->SetEnemyShooter(enemy);
        gm->SetTransitionVirtualCamera(transitionCamera);
        gm->BindCurrentLevel(SharedRef<int>(levelVar));
        gm->BindCurrentStage(SharedRef<int>(stageVar));
        gm->BindLevelStages(SharedRef<LevelStages>(stagesVar));
        gm->BindEndOfLevelReward(SharedRef<RewardData>(rewardVar));
        gm->BindShowPowerUpOffer(SharedRef<bool>(powerUpOfferVar));
        gm->BindIsOnAdsOnboarding(SharedRef<bool>(true));  // no interstitial before a walk
        gm->SetDefaultLevels({&environment});
        gm->SetFactionData({&faction});
        gm->SetLevelRules(&rules);
        gm->SetRegularEnemyStageType(&regular);
        gm->SetBossEnemyStageType(&boss);
        gm->SetBonusStageType(&bonus);
        gm->SetHealthUpgrade(&healthUpgrade);
        gm->SetPowerUpgrade(&powerUpgrade);
        Step();
    }

    // "LoadGame" and on until "GameLoaded" has been handled.
    void LoadLevel() {
        world.Get<EventBus>().Send("LoadGame");
        for (int i = 0; i < 240 && !Sent("GameLoaded"); ++i) Step();
        ASSERT_TRUE(Sent("GameLoaded"));
        ec = dynamic_cast<EncounterController*>(gm->Encounters());
        ASSERT_NE(ec, nullptr);
    }

    // The fight at the current encounter was won: on to the next stage and its walk.
    void WalkToNextEncounter() {
        // The stage advances before the event goes out, so its handlers already see the new one.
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
    void Step() {
        world.Step(kFrame);
        RecordMessage();
    }
    // The World's full-screen message, with only its text: enough to read what it shows.
    void MakeMessage(Scene& scene) {
        GameObject* canvas = world.CreateGameObject("MessageCanvas", scene);
        canvas->AddComponent<UiCanvas>();
        GameObject* root = world.CreateGameObject("Message", &canvas->transform());
        GameObject* textObject = world.CreateGameObject("Text", &root->transform());
        textObject->AddComponent<RectTransform>();
        messageText = textObject->AddComponent<UiText>();
        root->AddComponent<FullScreenMessage>()->Text = messageText;
    }
    // Each message shown since the last look goes to `messages` (the text is cleared
    // once read, so that the same message shown again is seen again).
    void RecordMessage() {
        if (!messageText || messageText->text.empty()) return;
        messages.push_back(messageText->text);
        messageText->text.clear();
    }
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
            stops.distances.push_back(bossWalkInStop + kBossStopSpacing * static_cast<float>(i));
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
    SharedVar<bool> powerUpOfferVar{"ShowPowerUpOffer", false};
    SharedVar<float> extraHealthVars[2] = {{"Extra0Health", 30.0f}, {"Extra1Health", 40.0f}};
    EnvironmentData environment;
    FactionData faction;
    LevelRules rules;
    StageType regular, boss, bonus;
    Upgrade healthUpgrade = FlatUpgrade(100.0f);
    Upgrade powerUpgrade = FlatUpgrade(10.0f);
    // Scene options, read when the backdrop is built.
    bool withShop = false;
    bool firstEnemyWalksIn = true;
    int bossStopsAhead = 1;
    float bossWalkInStop = 3.0f;
    std::vector<int> extraPoints = {0, 0};  // extra enemies' spawn points per encounter

    World world;
    GameManager* gm = nullptr;
    EncounterController* ec = nullptr;
    ShooterController* player = nullptr;
    ShooterController* enemy = nullptr;
    VirtualCamera* transitionCamera = nullptr;
    StandInShop* shop = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> messages;
    UiText* messageText = nullptr;
    // Declared last and so destroyed first, before the events it writes to and the world it
    // listens to.
    Connection recorder;
};

}  // namespace duel::testing
