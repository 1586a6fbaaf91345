// Queries in a duel-like scene: the ground and two ragdoll-like clusters of 11 capsules.
// Each iteration runs 1,000 casts from one cluster's gun hand towards the other cluster,
// fanned over the duel plane like the game's aim queries (radius 0.05, as the trajectory
// line and the head-shot checks use).

#include "DuelScene.h"

#include <benchmark/benchmark.h>

namespace duel::bench {
namespace {

constexpr int kCasts = 1000;

struct Aim {
    glm::vec3 origin;
    glm::vec3 direction;
};

std::vector<Aim> Aims() {
    std::vector<Aim> aims;
    const glm::vec3 hand = ClusterOrigin(0) + glm::vec3(0.7f, 1.45f, 0.3f);
    for (int i = 0; i < kCasts; ++i) {
        const float t = static_cast<float>(i) / kCasts;  // sweep from below to above the opponent
        aims.push_back({hand, glm::normalize(glm::vec3(0.0f, -0.25f + 0.5f * t, 1.0f))});
    }
    return aims;
}

void SettledScene(EngineScene& scene) {
    for (int i = 0; i < 25; ++i) scene.Step();  // ragdolls slumping onto the ground
}

void BM_SphereCast(benchmark::State& state) {
    EngineScene scene(2, 0);
    SettledScene(scene);
    const std::vector<Aim> aims = Aims();
    int hits = 0;
    for (auto _ : state) {
        for (const Aim& aim : aims) {
            hits += scene.world.SphereCast(aim.origin, 0.05f, aim.direction).has_value();
        }
    }
    state.counters["hits_per_1000"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["us_per_cast"] = benchmark::Counter(
        static_cast<double>(kCasts),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SphereCast)->Unit(benchmark::kMicrosecond);

void BM_SphereCastAll(benchmark::State& state) {
    EngineScene scene(2, 0);
    SettledScene(scene);
    const std::vector<Aim> aims = Aims();
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const Aim& aim : aims)
            hits += scene.world.SphereCastAll(aim.origin, 0.05f, aim.direction, 200.0f).size();
    }
    state.counters["hits_per_1000"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SphereCastAll)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    EngineScene scene(2, 0);
    SettledScene(scene);
    const std::vector<Aim> aims = Aims();
    int hits = 0;
    for (auto _ : state) {
        for (const Aim& aim : aims)
            hits += scene.world.Raycast(aim.origin, aim.direction).has_value();
    }
    state.counters["hits_per_1000"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

// The same 1,000 sphere casts through Bullet's own sweep test, for comparison.
void BM_BulletConvexSweep(benchmark::State& state) {
    RawScene scene(2, 0);
    for (int i = 0; i < 25; ++i) scene.Step();
    scene.world.updateAabbs();
    const std::vector<Aim> aims = Aims();
    btSphereShape sphere(0.05f);
    int hits = 0;
    for (auto _ : state) {
        for (const Aim& aim : aims) {
            const btVector3 from = RawScene::Bt(aim.origin);
            const btVector3 to = RawScene::Bt(aim.origin + aim.direction * 200.0f);
            btCollisionWorld::ClosestConvexResultCallback callback(from, to);
            scene.world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), callback);
            hits += callback.hasHit();
        }
    }
    state.counters["hits_per_1000"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BulletConvexSweep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace duel::bench

BENCHMARK_MAIN();
