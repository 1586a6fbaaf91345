#pragma once
// A real fight with a powerup: the shipped game opened on a save at a level with a
// firing enemy, the player given a powerup through the session's option, the level's
// first fight started from its play prompt. The pool's spawns and despawns of the
// fight are recorded (what a shot made and what it ended), and the game's events with
// their game time.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/data/ABTestManager.h"
#include "game/flow/GameManager.h"
#include "game/session/GameSession.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/events/EventBus.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/pool/ObjectPool.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/UiService.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TempDir.h"

namespace duel::test {

inline constexpr float kFightFrame = 1.0f / 60.0f;

class PowerupFight : public ::testing::Test {
  protected:
    // A spawn or despawn of the pool, as it happened.
    struct PoolEvent {
        Ref<GameObject> object;
        std::string name;
        double time = 0.0;  // game time
        glm::vec3 position{0.0f};
        // A bullet's state at that moment.
        glm::vec3 velocity{0.0f};
        float damageMultiplier = 0.0f;
        bool spawnedImpact = false;
        Ref<ShooterController> shooter;
    };

    void TearDown() override { Close(); }
    // Ends the game and forgets what was recorded, so that a table's next case launches anew.
    void Close() {
        spawned_.Disconnect();
        despawned_.Disconnect();
        events_.Disconnect();
        session_.reset();
        touch_.reset();
        ABTestManager::ResetSwitches();
        spawns.clear();
        despawns.clear();
        events.clear();
    }

    // Level 2's first fight is a regular enemy that fires (level 1 is the practice dummy).
    void Launch(const std::string& powerup, int level = 2) {
        {
            PrefsStore saved(saves_.path());
            saved.SetInt("CurrentLevel", level);
            saved.Flush();
        }
        SessionOptions options;
        options.assetsDir = ShippedAssets();
        options.saveDir = saves_.path();
        options.playerPowerup = powerup;
        LoadReport report;
        session_ = GameSession::Open(options, report);
        ASSERT_TRUE(session_) << report.Summary(options.assetsDir.string());
        touch_ = std::make_shared<ScriptedInput>();
        world().Get<Input>().SetSource(touch_);
        ObjectPool& pool = world().Get<ObjectPool>();
        spawned_ = pool.spawned.Connect([this](GameObject& o) { spawns.push_back(Record(o)); });
        despawned_ =
            pool.despawned.Connect([this](GameObject& o) { despawns.push_back(Record(o)); });
        events_ = world().Get<EventBus>().Subscribe([this](const EventMessage& m) {
            events.push_back({m.name, world().time().timeAsDouble()});
        });
        world().scenes().LoadSceneAsync(0, LoadSceneMode::Single);
        ASSERT_TRUE(RunUntilEvent("GameLoaded", 10.0f));
        PressPlay();
        ASSERT_TRUE(RunUntilEvent("PlayGame", 2.0f));
        ASSERT_NE(Player(), nullptr);
        ASSERT_NE(Enemy(), nullptr);
    }

    World& world() { return session_->world(); }
    // The player's finger: what it writes plays from the next frame on.
    ScriptedInput& Touch() { return *touch_; }
    ShooterController* Player() {
        GameObject* go = world().FindWithTag("Player");
        return go ? go->GetComponent<ShooterController>() : nullptr;
    }
    ShooterController* Enemy() { return Player() ? Player()->OpposingShooter() : nullptr; }
    double Now() { return world().time().timeAsDouble(); }

    void Frame() {
        world().Get<Input>().BeginFrame();
        world().Step(kFightFrame);
    }
    // Frames for `seconds` of game time (a slow motion stretches them).
    void RunGameSeconds(double seconds) {
        const double end = Now() + seconds;
        for (int f = 0; f < 200000 && Now() < end; ++f) Frame();
    }
    bool RunUntil(const std::function<bool()>& done, float maxGameSeconds) {
        const double end = Now() + maxGameSeconds;
        for (int f = 0; f < 200000 && Now() < end; ++f) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool RunUntilEvent(const std::string& name, float maxGameSeconds) {
        return RunUntil([&] { return Seen(name) > 0; }, maxGameSeconds);
    }
    int Seen(const std::string& name) const {
        int n = 0;
        for (const auto& [event, time] : events) n += event == name ? 1 : 0;
        return n;
    }
    void PressPlay() {
        PressResult pressed;
        for (int f = 0; f < 600; ++f) {
            pressed = world().Get<UiService>().Press("PlayButton");
            if (pressed) return;
            Frame();
        }
        FAIL() << "PlayButton never became pressable: " << pressed.reason;
    }

    // Where a shot's spawns and despawns begin in `spawns` and `despawns`.
    struct Shot {
        std::size_t spawns = 0;
        std::size_t despawns = 0;
    };
    // The player fires at the enemy's head as soon as its gun lets it (the shot flies
    // where a headshot flies, so it meets the enemy whatever the swing of the arm).
    Shot ShootAtEnemy() {
        ShooterController& player = *Player();
        player.SetForceHeadshot(true);
        RunUntil([&] { return player.AbleToShoot(); }, 5.0f);
        EXPECT_TRUE(player.AbleToShoot()) << "the player could not fire";
        const Shot shot{spawns.size(), despawns.size()};
        player.Shoot();
        return shot;
    }
    // The plain bullet the shot fired, as the pool took it back within the shot (its
    // velocity and multiplier as they were then); null when none went back.
    const PoolEvent* FiredBullet(const Shot& shot) const {
        for (std::size_t i = shot.despawns; i < despawns.size(); ++i)
            if (despawns[i].name == "Bullet") return &despawns[i];
        return nullptr;
    }
    // Enough health that hits and burns cannot end the fight while a test watches.
    void Toughen(ShooterController& shooter) { shooter.SetCurrentHealth(100000); }

    // The spawns named `name` from index `from` on.
    std::vector<PoolEvent> Spawned(const std::string& name, std::size_t from = 0) const {
        std::vector<PoolEvent> out;
        for (std::size_t i = from; i < spawns.size(); ++i)
            if (spawns[i].name == name) out.push_back(spawns[i]);
        return out;
    }

    std::vector<PoolEvent> spawns;
    std::vector<PoolEvent> despawns;
    std::vector<std::pair<std::string, double>> events;

  private:
    PoolEvent Record(GameObject& o) {
        PoolEvent e;
        e.object = &o;
        e.name = o.name();
        e.time = world().time().timeAsDouble();
        e.position = o.transform().position();
        if (auto* b = o.GetComponent<BulletController>()) {
            e.velocity = b->velocity;
            e.damageMultiplier = b->damageMultiplier;
            e.spawnedImpact = b->spawnedBulletImpact;
            e.shooter = b->shooter;
        }
        return e;
    }

    TempDir saves_;
    std::unique_ptr<GameSession> session_;
    std::shared_ptr<ScriptedInput> touch_;
    Connection spawned_;
    Connection despawned_;
    Connection events_;
};

}  // namespace duel::test
