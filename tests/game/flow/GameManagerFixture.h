/*
 * Sets up a small world in which a test can drive the level controller by events and read back
 * what it did and when. The constructor fills in the scenes, environments, rules and bounty; a
 * test adjusts those fields, calls MakeController, and then usually LoadLevel and Send. The
 * controller is bound to the fixture's shared variables, so level, stage, stage list and reward
 * can be set or checked from outside. Every bus event is recorded with game and real time, and
 * RunUntil steps frames until a given one appears. Data that the controller or a scene reads
 * early, such as stored indexes or encounterCount, must be set before that step.
 */
#pragma once
// A World with a level controller, stand-in shooters, an encounter controller and
// backdrop scenes built by a scene source, for the level controller's tests.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/ABTestManager.h"
#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/shared/SharedVar.h"
#include "platform/ui/PopupView.h"
#include "tests/game/flow/BareShooter.h"

namespace duel::testing {

// Keeps just the numbers the controller asks for and counts its calls. `index` moves when a stage
// is won, `moves` when the walk to the next encounter starts, so a test can tell the two steps
// apart.
class StandInEncounters : public GameManagerEncounters {
  public:
    int count = 2;
    int index = 0;
    int moves = 0;
    int OpponentEncounterCount() const override { return count; }
    int EncounterIndex() const override { return index; }
    // With a count of 3, indexes 0 and 1 are not the last and 2 is. NextEncounter does not clamp,
    // so an index past the end still counts as last.
    bool IsLastEncounter() const override { return index >= count - 1; }
    void NextEncounter() override { ++index; }
    void BackToFirstEncounter() override { index = 0; }
    void MoveToEncounter() override { ++moves; }
};

class StandInCountdown : public GameManagerCountdown {
  public:
    // Stays at -1 until the controller sets a countdown, so an unset one cannot pass for a real
    // duration.
    float from = -1.0f;
    void SetCountdownFrom(float seconds) override { from = seconds; }
};

// Holds both clocks because they part under slow motion: at a time scale of 0.055, 2 s of game
// time take about 36 s of real time.
struct RecordedEvent {
    std::string name;
    float gameTime;
    float realTime;
};

class GameManagerTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameManagerTest() {
        ABTestManager::ResetSwitches();
        TesselSettings settings;
        // Shorter than one frame of 1/60 s, so a test gets past an interstitial by stepping a few
        // frames.
        settings.interstitialSeconds = 0.01f;
        sdk = &world.Get<TesselKitSimulation>();
        sdk->Configure(settings, "", {});

        // Build list: 0 the main scene, then the backdrops.
        world.scenes().SetBuildList({"Main", "Backdrop0", "Backdrop1", "Bonus", "Encounters"});
        // Builds a scene's content on demand: a root with a player spawn at z -5 and an enemy
        // spawn at z 5, which the controller picks up after the load.
        world.scenes().SetSceneSource([this](Scene& scene, std::string&) {
            GameObject* root = world.CreateGameObject("Root", scene);
            world.CreateGameObject("PlayerSpawn", &root->transform())
                ->transform()
                .SetPosition({0, 0, -5});
            world.CreateGameObject("EnemySpawn", &root->transform())
                ->transform()
                .SetPosition({0, 0, 5});
            // encounterCount is read when the scene is built, so a test must set it before
            // LoadLevel; a later change reaches the next load.
            if (scene.name() == "Encounters")
                root->AddComponent<StandInEncounters>()->count = encounterCount;
            return true;
        });
        world.scenes().CreateScene("Main");

        environment.environmentName = "Test";
        // The number in each record is the scene's place in the build list above, so the two must
        // be changed together.
        environment.regularBackdrops = {
            {0, SharedRef<SceneRecord>(SceneRecord{"Backdrop0", 1, true})},
            {0, SharedRef<SceneRecord>(SceneRecord{"Backdrop1", 2, true})}};
        environment.bonusBackdropScene = SharedRef<SceneRecord>(SceneRecord{"Bonus", 3, true});
        environment.bonusStageCountdownDuration = 30;
        // Copied at this point, so it shares the bonus scene and the 30 s countdown but not later
        // edits to `environment`. Tests switch to encounters by assigning it back to
        // `environment`.
        encounterEnvironment = environment;
        encounterEnvironment.regularBackdrops = {
            {0, SharedRef<SceneRecord>(SceneRecord{"Encounters", 4, true})}};
        rules.dummyLevels = {};
        rules.levelsBetweenBossBattles = 3;

        bounty.currencyType = nullptr;
        // Paid per active enemy in a won fight: three enemies give 45.
        bounty.amount = SharedRef<float>(15.0f);
        CharacterData enemyCharacter;
        enemyCharacter.characterName = "Grunt";
        enemyCharacter.bounty = bounty;
        currentEnemyVar.SetValue(enemyCharacter);

        // Times are taken as the event is sent. Each event lengthens the vector, which can move
        // its elements and leave earlier pointers from Find dangling.
        recorder = bus().Subscribe([this](const EventMessage& m) {
            events.push_back({m.name, world.time().time(), world.time().unscaledTime()});
        });
        // Kept apart from `events`, so scene loads never show up in Find or Count; tests measure
        // the delay of GameLoaded from here.
        sceneLoaded = world.scenes().sceneLoaded.Connect([this](Scene&, LoadSceneMode) {
            sceneLoadedAt.push_back({"scene", world.time().time(), world.time().unscaledTime()});
        });
    }

    ~GameManagerTest() override {
        // The switches are static, so a value set by one test would otherwise reach the next.
        ABTestManager::ResetSwitches();
        TesselKit::Reset();
    }

    // Makes the controller with its shooters in the main scene; runs one frame
    // unless `start` is false (its first frame reads the stored indexes).
    void MakeController(bool start = true) {
        Scene& main = *world.scenes().GetSceneByName("Main");
        GameObject* playerObject = world.CreateGameObject("Player", main);
        playerObject->SetTag("Player");
        player = AddBareShooter(*playerObject);
        enemy = AddBareShooter(*world.CreateGameObject("Enemy", main));
        GameObject* gmObject = world.CreateGameObject("GameManager", main);
        gmObject->SetTag("GameManager");
        gm = gmObject->AddComponent<GameManager>();
        countdown = gmObject->AddComponent<StandInCountdown>();
        // Starts switched off, so that finding it enabled later shows that the controller switched
        // it on.
        countdown->SetEnabled(false);
        // Must come before the first frame, which reads the stored indexes from this store.
        gm->SetPrefsStore(&prefs);
        gm->SetPlayerShooter(player);
        gm->SetEnemyShooter(enemy);
        gm->BindCurrentLevel(SharedRef<int>(levelVar));
        gm->BindCurrentStage(SharedRef<int>(stageVar));
        gm->BindLevelStages(SharedRef<LevelStages>(stagesVar));
        gm->BindEndOfLevelReward(SharedRef<RewardData>(rewardVar));
        gm->BindCurrentEnemy(SharedRef<CharacterData>(currentEnemyVar));
        gm->BindShowPowerUpOffer(SharedRef<bool>(powerUpOfferVar));
        // Both entries point to the fixture's own `environment`, so indexes 0 and 1 are valid and
        // wrap after 1, while changes to that field apply to both.
        gm->SetDefaultLevels({&environment, &environment});
        gm->SetFactionData({&faction, &faction});
        gm->SetLevelRules(&rules);
        gm->SetRegularEnemyStageType(&regular);
        gm->SetBossEnemyStageType(&boss);
        gm->SetBonusStageType(&bonus);
        // The enemies' stats come from the player's upgrade curves, as in the game.
        gm->SetHealthUpgrade(&healthUpgrade);
        gm->SetPowerUpgrade(&powerUpgrade);
        if (start) Step();
    }

    // Adds an extra enemy (after the first frame, which empties the list).
    ShooterController* AddExtraEnemy(int health) {
        Scene& main = *world.scenes().GetSceneByName("Main");
        ShooterController* extra = AddBareShooter(*world.CreateGameObject("Extra", main));
        SetHealth(extra, health);
        AddToPool(extra);
        return extra;
    }

    // Puts `extra` in the level controller's pool of extra enemies, after those it holds.
    void AddToPool(ShooterController* extra) {
        // Works on a copy of the list and hands it back whole, which keeps the earlier extras in
        // their order; that order decides who is extra A or B in the leader test.
        std::vector<Ref<ShooterController>> pool = gm->OtherEnemyShooters();
        pool.emplace_back(extra);
        gm->SetOtherEnemyShooters(std::move(pool));
    }

    // A popup of that name in the main scene, hidden.
    PopupView* AddPopup(const std::string& name) {
        GameObject* go = world.CreateGameObject(name, *world.scenes().GetSceneByName("Main"));
        auto* popup = go->AddComponent<PopupView>();
        popup->popupName = name;
        go->SetActive(false);
        return popup;
    }

    EventBus& bus() { return world.Get<EventBus>(); }
    void Send(const std::string& name) { bus().Send(name); }
    void Step() { world.Step(kFrame); }
    // Rounds up to whole frames, so 0.01 s still runs one. The seconds are real time: in slow
    // motion less game time passes.
    void RunFor(float realSeconds) {
        const int frames = static_cast<int>(std::ceil(realSeconds / kFrame));
        for (int i = 0; i < frames; ++i) Step();
    }
    // Steps until `name` has been sent, at most `maxRealSeconds`.
    const RecordedEvent* RunUntil(const std::string& name, float maxRealSeconds) {
        const int frames = static_cast<int>(std::ceil(maxRealSeconds / kFrame));
        for (int i = 0; i <= frames; ++i) {
            // Looks before stepping, so an event already recorded returns at once. To wait for a
            // new one of the same name, clear `events` first.
            if (const RecordedEvent* e = Find(name)) return e;
            Step();
        }
        return Find(name);
    }
    // Returns the first match, not the latest. The pointer goes into `events` and holds until the
    // vector grows or is cleared; copy the record before running more frames.
    const RecordedEvent* Find(const std::string& name) const {
        for (const RecordedEvent& e : events) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const RecordedEvent& e : events) n += e.name == name;
        return n;
    }
    // "LoadGame" and on until "GameLoaded" has been handled.
    void LoadLevel() {
        Send("LoadGame");
        // Counted after the send, so the loop waits for a GameLoaded from a later frame and
        // ignores those of earlier loads.
        const std::size_t before = static_cast<std::size_t>(Count("GameLoaded"));
        // Gives up after 240 frames, which is 4 s, well over the 0.4 s that follow a scene load.
        for (int i = 0; i < 240 && static_cast<std::size_t>(Count("GameLoaded")) == before; ++i)
            Step();
        // A failed ASSERT in a helper leaves the helper but not the calling test, which carries on
        // with its next line.
        ASSERT_GT(static_cast<std::size_t>(Count("GameLoaded")), before)
            << "no GameLoaded after LoadGame";
    }
    std::string BackdropName() const {
        Scene* s = gm->CurrentBackdropScene();
        return s ? s->name() : "";
    }

    // The values and data outlive the World, whose components refer to them.
    PrefsStore prefs;
    SharedVar<int> levelVar{"CurrentLevel", 1};
    SharedVar<int> stageVar{"CurrentStage", 0};
    SharedVar<LevelStages> stagesVar{"LevelStages", {}};
    SharedVar<RewardData> rewardVar{"EndOfLevelReward", {}};
    SharedVar<CharacterData> currentEnemyVar{"CurrentEnemy", {}};
    SharedVar<bool> powerUpOfferVar{"ShowPowerUpOffer", false};
    RewardData bounty;
    EnvironmentData environment;
    EnvironmentData encounterEnvironment;
    FactionData faction;
    LevelRules rules;
    StageType regular, boss, bonus;
    Upgrade healthUpgrade = FlatUpgrade(100.0f);
    Upgrade powerUpgrade = FlatUpgrade(10.0f);
    int encounterCount = 2;

    World world;
    TesselKitSimulation* sdk = nullptr;

    GameManager* gm = nullptr;
    ShooterController* player = nullptr;
    ShooterController* enemy = nullptr;
    StandInCountdown* countdown = nullptr;
    std::vector<RecordedEvent> events;
    std::vector<RecordedEvent> sceneLoadedAt;
    // Declared last and so destroyed first, before the vectors their callbacks write to and before
    // the world that calls them.
    Connection recorder;
    Connection sceneLoaded;
};

}  // namespace duel::testing
