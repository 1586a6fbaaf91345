// One game frame in the middle of a fight, against the physics step of the same
// bodies in the same frames; and the heap allocations of a steady fight frame.
//
//   build/default/bench/game/bench_FightBench
//
// A 1-against-1 fight on the first backdrop with encounters, and a 1-against-3
// fight (the MultipleEnemiesPerStage cohort above the level barrier); the player
// taps twice a second and the enemies fire back, so bullets are in flight. The
// shooters are given health enough that nobody falls while it is measured. The powerup
// cases are the 1-against-1 fight with the player holding that powerup.
//
// Counters: physics_us (the physics world's own step per frame), frame_per_physics
// (the whole frame over that; the goal is at most 2), allocs_per_frame (operator new;
// the goal is 0), bullet_allocs_per_frame (Bullet's own allocator, which operator new
// does not see; the goal is 0 too), shots (fired in the measured frames, by everyone),
// allocs_per_shot (both kinds over the shots), game_s_per_real_s (how much faster than
// real time the game runs headless), enemies (the enemies fighting), player_shots (the
// player's, which carry its powerup in the powerup cases).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/BenchGame.h"
#include "bench/game/PhysicsAllocationCounter.h"
#include "game/bot/Bot.h"
#include "game/combat/ShooterController.h"
#include "game/data/ABTestManager.h"
#include "game/data/LevelRules.h"
#include "game/flow/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/events/EventBus.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/shared/SharedVar.h"
#include "platform/ui/UiService.h"
#include "tests/support/AllocationCounter.h"

namespace duel::bench {
namespace {

// Opens the game at `level`, starts the fight and plays into its middle. Empty
// when the fight runs; else why not.
std::string StartFight(BenchGame& game, const std::string& cohort, bool aboveBarrier,
                       const std::string& powerup) {
    if (std::string error = game.Open(cohort, powerup); !error.empty()) return error;
    World& world = game.world();
    int level = 2;  // the first level past the dummy one
    if (aboveBarrier) {
        const auto* rules = game.session->assets().Get<LevelRules>("flow/levelRules");
        if (!rules) return "no level rules at flow/levelRules";
        level = rules->multipleEnemyLevelBarrier + 1;
    }
    auto* levelVar = game.session->assets().vars().Find<int>("CurrentLevel");
    if (!levelVar) return "no CurrentLevel var";
    levelVar->SetValue(level);
    if (aboveBarrier) {
        // A player who has bought upgrades on the way to the barrier.
        for (const char* name : {"CurrentHealthLevel", "CurrentPowerLevel"}) {
            if (auto* var = game.session->assets().vars().Find<int>(name)) var->SetValue(30);
        }
    }
    bool loaded = false;
    Connection listen = world.Get<EventBus>().Subscribe([&](const EventMessage& m) {
        if (m.name == "GameLoaded") loaded = true;
    });
    world.scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    for (int i = 0; i < 600 && !loaded; ++i) game.Frame();
    if (!loaded) return "the level did not load";
    game.Frames(30);
    if (!aboveBarrier) {
        if (!world.Get<UiService>().Press("PlayButton"))
            return "the play prompt could not be pressed";
        game.Frames(30);
    } else {
        // The bot plays on (under the tap scheme, which it wins) to the first fight
        // with three enemies standing.
        ABTestManager::DifferentControlsTap = true;
        bot::BotSettings settings;
        settings.scheme = bot::ControlScheme::SweepTap;
        bot::Bot player(world, *game.touches, settings);
        auto standing = [&] {
            int n = 0;
            for (ShooterController* s : world.FindObjectsOfType<ShooterController>()) {
                if (!s->IsPlayer() && s->Active() && s->CurrentHealth() > 0) ++n;
            }
            return n;
        };
        ShooterController* self = nullptr;
        for (ShooterController* s : world.FindObjectsOfType<ShooterController>()) {
            if (s->IsPlayer()) self = s;
        }
        if (!self) return "no player";
        for (int frames = 0; frames < 60 * 600 && standing() < 3; ++frames) {
            // The bench's player does not lose on the way (no revive needed).
            if (self->CurrentHealth() > 0) self->ResetHealth();
            player.Act();
            game.Frame();
        }
        if (standing() < 3) {
            auto* gm = world.FindObjectOfType<GameManager>();
            return "no fight with three enemies within ten minutes of play (level " +
                   std::to_string(gm ? gm->CurrentLevel() : 0) + ", " +
                   (gm && gm->CurrentBackdropScene() ? gm->CurrentBackdropScene()->name()
                                                     : std::string("no backdrop")) +
                   ")";
        }
    }
    for (ShooterController* shooter : world.FindObjectsOfType<ShooterController>()) {
        shooter->SetStats(1.0e9f, 1.0f);
        shooter->ResetHealth();
    }
    // Several lifetimes of a bullet (5 s) and its trail (6 s): by then the pools hold
    // everything the fight keeps out at once (a fanned bullet sent up meets nothing and
    // comes back, with its trail, only when their lifetimes end).
    constexpr int kWarmFrames = 60 * 20;
    for (int i = 0; i < kWarmFrames; ++i) {
        if (i % 30 == 0) game.touches->Tap({270.0f, 480.0f});
        game.Frame();
    }
    return {};
}

void FightFrames(benchmark::State& state, const std::string& cohort, bool aboveBarrier,
                 const std::string& powerup = {}) {
    BenchGame game;
    if (const std::string error = StartFight(game, cohort, aboveBarrier, powerup); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    World& world = game.world();
    ShooterController* player = nullptr;
    for (ShooterController* shooter : world.FindObjectsOfType<ShooterController>()) {
        if (shooter->IsPlayer()) player = shooter;
    }
    if (!powerup.empty() && (!player || !player->CurrentPowerup())) {
        state.SkipWithError(("the player does not hold " + powerup).c_str());
        return;
    }
    auto& physics = world.Get<PhysicsService>();
    int enemies = 0;
    for (ShooterController* shooter : world.FindObjectsOfType<ShooterController>()) {
        if (!shooter->IsPlayer()) ++enemies;
    }
    std::int64_t shots = 0;
    std::int64_t playerShots = 0;
    std::vector<Connection> shotListeners;
    for (ShooterController* shooter : world.FindObjectsOfType<ShooterController>()) {
        shotListeners.push_back(shooter->OnShotFired([&shots] { ++shots; }));
    }
    if (player) shotListeners.push_back(player->OnShotFired([&playerShots] { ++playerShots; }));
    physics.ResetStepTiming();
    const std::int64_t allocationsBefore = test::gAllocationCount;
    const std::int64_t physicsAllocationsBefore = gPhysicsAllocationCount;
    std::int64_t frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) game.touches->Tap({270.0f, 480.0f});
        game.Frame();
    }
    const double frames = static_cast<double>(state.iterations());
    const auto allocations = static_cast<double>(test::gAllocationCount - allocationsBefore);
    const auto physicsAllocations =
        static_cast<double>(gPhysicsAllocationCount - physicsAllocationsBefore);
    state.counters["physics_us"] = physics.stepSeconds() * 1e6 / frames;
    state.counters["allocs_per_frame"] = allocations / frames;
    state.counters["bullet_allocs_per_frame"] = physicsAllocations / frames;
    state.counters["shots"] = static_cast<double>(shots);
    state.counters["player_shots"] = static_cast<double>(playerShots);
    state.counters["allocs_per_shot"] =
        shots > 0 ? (allocations + physicsAllocations) / static_cast<double>(shots) : 0.0;
    state.counters["enemies"] = enemies;
    // The measured time over the physics seconds.
    state.counters["frame_per_physics"] = benchmark::Counter(
        physics.stepSeconds(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["game_s_per_real_s"] =
        benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FightFrame1v1(benchmark::State& state) {
    FightFrames(state, "", false);
}
void BM_FightFrame1v3(benchmark::State& state) {
    FightFrames(state, "MultipleEnemiesPerStage", true);
}
// The one-against-one fight with the player holding a powerup (its bullets, burns,
// freezes and walls in play; the warm-up has filled their pools).
void BM_FightFrame1v1Powerup(benchmark::State& state, const char* powerup) {
    FightFrames(state, "", false, powerup);
}
BENCHMARK(BM_FightFrame1v1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_FightFrame1v3)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FightFrame1v1Powerup, fireShot, "fireShot")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FightFrame1v1Powerup, multiShot, "multiShot")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FightFrame1v1Powerup, frozenShot, "frozenShot")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FightFrame1v1Powerup, bigBullet, "bigBullet")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FightFrame1v1Powerup, needleShot, "needleShot")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FightFrame1v1Powerup, ricochetShot, "ricochetShot")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FightFrame1v1Powerup, rapidFire, "rapidFire")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FightFrame1v1Powerup, headshotShield, "headshotShield")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FightFrame1v1Powerup, dualWield, "dualWield")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace duel::bench

BENCHMARK_MAIN();
