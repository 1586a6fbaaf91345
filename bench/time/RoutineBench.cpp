// The cost of the routine scheduler's frame passes, and their heap allocations.
//
// The global allocation functions are replaced with counting ones; each
// benchmark reports `allocs_per_pass` (or per start) over its timed loop. The
// goal for steady passes is 0.

#include "platform/time/RoutineScheduler.h"
#include "platform/time/RoutineWaits.h"

#include <benchmark/benchmark.h>

#include "tests/support/AllocationCounter.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// The shared counting allocator (tests/support/AllocationCounter.h), under this file's names.
bool& gCounting = duel::test::gCountAllocations;
std::int64_t& gAllocations = duel::test::gAllocationCount;

struct AllocationWindow {
    AllocationWindow() {
        gAllocations = 0;
        gCounting = true;
    }
    ~AllocationWindow() { gCounting = false; }
};
}  // namespace

namespace duel {
namespace {

Routine Sleeper() {
    co_await WaitSeconds(1e9);
}

Routine EveryFrame(std::int64_t& ticks) {
    for (;;) {
        co_await NextFrame();
        ++ticks;
    }
}

Routine Watcher(std::int64_t& ticks, const std::int64_t& frame) {
    for (;;) {
        co_await WaitUntil([&] { return frame % 2 == 0; });
        ++ticks;
        co_await NextFrame();
    }
}

// One frame's passes: a fixed step, after Update, end of frame.
struct Frames {
    RoutineScheduler& scheduler;
    std::int64_t frame = 0;
    void Step() {
        ++frame;
        scheduler.ResumeAfterFixedStep();
        scheduler.ResumeAfterUpdate(static_cast<double>(frame) / 60.0,
                                    static_cast<double>(frame) / 60.0, frame);
        scheduler.ResumeAtEndOfFrame(frame);
    }
};

void ReportAllocations(benchmark::State& state) {
    state.counters["allocs_per_pass"] = benchmark::Counter(static_cast<double>(gAllocations) /
                                                           static_cast<double>(state.iterations()));
}

// range(0) routines waiting, range(1) of them resuming every frame.
void BM_SteadyFrame(benchmark::State& state) {
    const auto total = state.range(0);
    const auto resuming = state.range(1);
    RoutineScheduler scheduler(static_cast<std::size_t>(total));
    std::int64_t ticks = 0;
    for (std::int64_t i = 0; i < total; ++i) {
        scheduler.Start(i < resuming ? EveryFrame(ticks) : Sleeper(), static_cast<OwnerKey>(i));
    }
    Frames frames{scheduler};
    frames.Step();
    {
        AllocationWindow window;
        for (auto _ : state) frames.Step();
    }
    benchmark::DoNotOptimize(ticks);
    ReportAllocations(state);
    state.SetItemsProcessed(state.iterations() * total);
}
BENCHMARK(BM_SteadyFrame)->Args({1000, 0})->Args({1000, 100})->Args({1000, 1000});

// range(0) routines each testing a predicate every frame (and resuming every other one).
void BM_SteadyFramePredicates(benchmark::State& state) {
    const auto total = state.range(0);
    RoutineScheduler scheduler(static_cast<std::size_t>(total));
    std::int64_t ticks = 0;
    Frames frames{scheduler};
    for (std::int64_t i = 0; i < total; ++i) scheduler.Start(Watcher(ticks, frames.frame), 1);
    frames.Step();
    {
        AllocationWindow window;
        for (auto _ : state) frames.Step();
    }
    benchmark::DoNotOptimize(ticks);
    ReportAllocations(state);
    state.SetItemsProcessed(state.iterations() * total);
}
BENCHMARK(BM_SteadyFramePredicates)->Arg(1000);

// Starting a routine that waits and stopping it again, among range(0) others.
void BM_StartStop(benchmark::State& state) {
    RoutineScheduler scheduler(static_cast<std::size_t>(state.range(0)) + 1);
    for (std::int64_t i = 0; i < state.range(0); ++i) scheduler.Start(Sleeper(), 1);
    {
        AllocationWindow window;
        for (auto _ : state) scheduler.Stop(scheduler.Start(Sleeper(), 2));
    }
    state.counters["allocs_per_start"] = benchmark::Counter(
        static_cast<double>(gAllocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StartStop)->Arg(1000);

}  // namespace
}  // namespace duel

BENCHMARK_MAIN();
