// How fast the bot plays the real game headless: game seconds per real second over
// whole levels, as `duel autoplay` plays them (launch, screens, fights, walks and
// backdrop loads), on the thread it runs on.
//
//   taskset -c 3 build/default/bench/game/bench_AutoplayBench
//
// Each iteration is a fresh run with nothing saved (the same levels every time) of
// the levels asked, under DifferentControlsTap (the bot's tap scheme, which wins).
//
// Counters: game_s_per_real_s (the goal is 200), us_per_frame (every frame),
// fight_us_per_frame (frames of the stages, from their start to their end),
// between_us_per_frame (the rest: screens, walks and loads), game_s (game time
// played in a run), frames (in a run).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/game/BenchGame.h"
#include "game/bot/AutoplayRun.h"

namespace duel::bench {
namespace {

void BM_Autoplay(benchmark::State& state) {
    bot::RunOptions options;
    options.session.assetsDir = AssetsDir();
    options.session.cohort = "DifferentControlsTap";
    options.levels = static_cast<int>(state.range(0));
    double gameSeconds = 0.0, realSeconds = 0.0, fightSeconds = 0.0;
    double frames = 0.0, fightFrames = 0.0;
    for (auto _ : state) {
        const bot::RunSummary summary = bot::PlayAutoplay(options);
        if (!summary.completed) {
            state.SkipWithError(("the run failed: " + summary.error).c_str());
            return;
        }
        for (const bot::LevelRecord& level : summary.levels) {
            gameSeconds += level.gameSeconds;
            realSeconds += level.realSeconds;
            frames += static_cast<double>(level.frames);
            for (const bot::StageRecord& stage : level.stages) {
                fightSeconds += stage.realSeconds;
                fightFrames += static_cast<double>(stage.frames);
            }
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_s_per_real_s"] = realSeconds > 0.0 ? gameSeconds / realSeconds : 0.0;
    state.counters["us_per_frame"] = frames > 0.0 ? 1e6 * realSeconds / frames : 0.0;
    state.counters["fight_us_per_frame"] =
        fightFrames > 0.0 ? 1e6 * fightSeconds / fightFrames : 0.0;
    const double betweenFrames = frames - fightFrames;
    state.counters["between_us_per_frame"] =
        betweenFrames > 0.0 ? 1e6 * (realSeconds - fightSeconds) / betweenFrames : 0.0;
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["frames"] = frames / runs;
}
BENCHMARK(BM_Autoplay)
    ->ArgName("levels")
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace duel::bench

BENCHMARK_MAIN();
