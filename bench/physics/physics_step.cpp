// The fixed step of 2, 4 and 8 ragdoll-like clusters (11 capsules, 10 six-DOF servo joints
// each) with 50 kinematic bullets flying through, in the engine's PhysicsWorld and in a raw
// Bullet world holding the same bodies and joints, stepped the same way.
//
// BM_Step/<clusters>/0 steps the engine's world, /1 the raw one. BM_StepSideBySide steps
// both in each iteration and reports each one's time per step and their ratio.

#include "DuelScene.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace duel::bench {
namespace {

constexpr int kBullets = 50;
constexpr int kWarmUp = 50;  // the ragdolls fall and settle before timing starts

void BM_Step(benchmark::State& state) {
    const int clusters = static_cast<int>(state.range(0));
    if (state.range(1) == 0) {
        EngineScene scene(clusters, kBullets);
        for (int i = 0; i < kWarmUp; ++i) scene.Step();
        std::size_t events = 0;
        for (auto _ : state) {
            scene.Step();
            events += scene.world.Events().size();
        }
        state.counters["events_per_step"] =
            static_cast<double>(events) / static_cast<double>(state.iterations());
        state.SetLabel("engine");
    } else {
        RawScene scene(clusters, kBullets);
        for (int i = 0; i < kWarmUp; ++i) scene.Step();
        for (auto _ : state) scene.Step();
        state.SetLabel("raw Bullet");
    }
}
BENCHMARK(BM_Step)->ArgsProduct({{2, 4, 8}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_StepSideBySide(benchmark::State& state) {
    const int clusters = static_cast<int>(state.range(0));
    EngineScene engine(clusters, kBullets);
    RawScene raw(clusters, kBullets);
    for (int i = 0; i < kWarmUp; ++i) {
        engine.Step();
        raw.Step();
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, rawTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine.Step();
        const auto t1 = Clock::now();
        raw.Step();
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        rawTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / n;
    const double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / n;
    state.counters["engine_us"] = engineUs;
    state.counters["raw_us"] = rawUs;
    state.counters["ratio"] = engineUs / rawUs;
}
BENCHMARK(BM_StepSideBySide)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace duel::bench

BENCHMARK_MAIN();
