// The cost of one World frame, and the heap allocations it makes once steady.
//
//   build/default/bench/core/bench_FrameBench
//
// Counters: allocs_per_frame (the goal is 0).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "platform/core/World.h"
#include "platform/time/RoutineWaits.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/AllocationCounter.h"

namespace {
// Every heap allocation of the process, from the shared counting allocator.
const std::int64_t& g_allocations = duel::test::gAllocationCount;
}  // namespace

namespace duel {
namespace {

class Spinner : public Component {
  public:
    void Update() override {
        transform().SetLocalPosition(transform().localPosition() + glm::vec3(0.f, 0.001f, 0.f));
    }
};

class Idle : public Component {};

Routine Waiter(float seconds) {
    for (;;) co_await WaitSeconds(seconds);
}

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* go = world.CreateGameObject("Spinner");
        go->AddComponent<Spinner>();
        go->AddComponent<Idle>();  // never walked: it has no per-frame hook
    }
    for (int i = 0; i < 3; ++i) world.Step(1.f / 60.f);
    const std::int64_t before = g_allocations;
    for (auto _ : state) world.Step(1.f / 60.f);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Holder : public Component {};

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* holder = world.CreateGameObject("Holder")->AddComponent<Holder>();
        // A spread of waits so that some routines resume in most frames.
        holder->StartRoutine(Waiter(0.05f + 0.001f * static_cast<float>(i % 200)));
    }
    for (int i = 0; i < 30; ++i) world.Step(1.f / 60.f);
    const std::int64_t before = g_allocations;
    for (auto _ : state) world.Step(1.f / 60.f);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The frame the engine's issue names: 1,000 running tweens and 1,000 waiting routines.
void BM_FrameWithTweensAndRoutines(benchmark::State& state) {
    World world;
    auto& tweens = world.Get<TweenManager>();
    std::vector<float> values(1000, 0.f);
    for (int i = 0; i < 1000; ++i) {
        auto* holder = world.CreateGameObject("Holder")->AddComponent<Holder>();
        holder->StartRoutine(Waiter(0.05f + 0.001f * static_cast<float>(i % 200)));
        float* v = &values[static_cast<std::size_t>(i)];
        tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1.f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetTarget(holder);
    }
    for (int i = 0; i < 30; ++i) world.Step(1.f / 60.f);
    const std::int64_t before = g_allocations;
    for (auto _ : state) world.Step(1.f / 60.f);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameWithTweensAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace duel

BENCHMARK_MAIN();
