// One frame of the World with many running tweens, and the heap allocations it
// makes. The goal for a steady frame (tweens only advancing) is 0 allocations:
// each benchmark reports them as the counter allocs_per_frame.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/AllocationCounter.h"

// Allocations are counted by the shared counting allocator (tests/support/AllocationCounter.h).
namespace {
const std::int64_t& g_allocations = duel::test::gAllocationCount;
}  // namespace

namespace duel {
namespace {

constexpr float kFrame = 1.f / 60.f;

// Runs frames, counting the allocations made inside them only.
void RunFrames(benchmark::State& state, World& world) {
    world.Step(kFrame);  // every tween has started: from here on frames are steady
    const std::int64_t before = g_allocations;
    for (auto _ : state) world.Step(kFrame);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / frames;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A World with no tweens: what the frame loop itself costs and allocates.
void BM_EmptyFrame(benchmark::State& state) {
    World world;
    world.Get<TweenManager>();
    RunFrames(state, world);
}
BENCHMARK(BM_EmptyFrame)->Arg(0);

// Value tweens of every kind, endless yoyo loops, an update callback each.
void BM_ValueTweens(benchmark::State& state) {
    World world;
    auto& tweens = world.Get<TweenManager>();
    const auto count = static_cast<std::size_t>(state.range(0));
    tweens.Reserve(count);
    std::vector<float> floats(count, 0.f);
    std::vector<glm::vec3> vectors(count, glm::vec3(0.f));
    std::vector<Color> colors(count, Color::Black());
    std::vector<glm::quat> rotations(count, IdentityRotation());
    int updates = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float duration = 0.5f + 0.001f * static_cast<float>(i);
        Tween t;
        switch (i % 4) {
            case 0:
                t = tweens.To<float>([&, i] { return floats[i]; },
                                     [&, i](float v) { floats[i] = v; }, 1.f, duration);
                break;
            case 1:
                t = tweens.To<glm::vec3>([&, i] { return vectors[i]; },
                                         [&, i](glm::vec3 v) { vectors[i] = v; },
                                         glm::vec3(1.f, 2.f, 3.f), duration);
                break;
            case 2:
                t = tweens.To<Color>([&, i] { return colors[i]; },
                                     [&, i](Color v) { colors[i] = v; }, Color::White(), duration);
                break;
            default:
                t = tweens.To<glm::quat>([&, i] { return rotations[i]; },
                                         [&, i](glm::quat v) { rotations[i] = v; },
                                         Euler(0.f, 170.f, 0.f), duration);
                break;
        }
        t.SetLoops(-1, LoopType::Yoyo).SetEase(static_cast<Ease>(i % 31)).OnUpdate([&updates] {
            ++updates;
        });
    }
    RunFrames(state, world);
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_ValueTweens)->Arg(1000);

// Transform tweens bound to their objects (the target check runs every frame).
void BM_TransformTweens(benchmark::State& state) {
    World world;
    auto& tweens = world.Get<TweenManager>();
    const auto count = static_cast<std::size_t>(state.range(0));
    tweens.Reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Transform& t = world.CreateGameObject("Box")->transform();
        switch (i % 4) {
            case 0:
                TweenMove(t, {1.f, 2.f, 3.f}, 0.7f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                TweenScale(t, 2.f, 0.7f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 2:
                TweenRotateBy(t, {0.f, 360.f, 0.f}, 1.f).SetLoops(-1);
                break;
            default:
                TweenPunchScale(t, glm::vec3(0.1f), 0.5f).SetLoops(-1);
                break;
        }
    }
    RunFrames(state, world);
}
BENCHMARK(BM_TransformTweens)->Arg(1000);

// Sequences of ten nested tweens and two callbacks each, looping.
void BM_Sequences(benchmark::State& state) {
    World world;
    auto& tweens = world.Get<TweenManager>();
    const auto count = static_cast<std::size_t>(state.range(0));
    tweens.Reserve(count * 11);
    std::vector<float> values(count, 0.f);
    int calls = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Sequence seq = tweens.CreateSequence();
        for (int k = 0; k < 10; ++k) {
            seq.Append(tweens.To<float>([&, i] { return values[i]; },
                                        [&, i](float v) { values[i] = v; },
                                        static_cast<float>(k % 2), 0.05f));
        }
        seq.InsertCallback(0.1f, [&calls] { ++calls; }).AppendCallback([&calls] { ++calls; });
        seq.SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart);
    }
    RunFrames(state, world);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_Sequences)->Arg(100);

}  // namespace
}  // namespace duel
BENCHMARK_MAIN();
