// The time to load the game: every asset parsed, built and checked, then the main
// scene; against only parsing the same JSON files.
//
//   build/default/bench/game/bench_LoadBench
//
// The ratio of BM_OpenSession to BM_ParseJsonOnly is what the asset layer adds to
// reading the files.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <vector>

#include "bench/game/BenchGame.h"
#include "platform/core/SceneManager.h"

namespace duel::bench {
namespace {

std::vector<std::filesystem::path> JsonFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsDir())) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    return files;
}

void BM_ParseJsonOnly(benchmark::State& state) {
    const auto files = JsonFiles();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& file : files) {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            bytes += s.size();
            auto parsed = nlohmann::json::parse(s, nullptr, /*allow_exceptions=*/false,
                                                /*ignore_comments=*/true);
            benchmark::DoNotOptimize(parsed);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond);

void BM_OpenSession(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        if (const std::string error = game.Open(); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(game.session.get());
    }
}
BENCHMARK(BM_OpenSession)->Unit(benchmark::kMillisecond);

void BM_OpenSessionAndMainScene(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        if (const std::string error = game.Open(); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        game.world().scenes().LoadSceneAsync(0, LoadSceneMode::Single);
        // Loads complete on a later frame.
        game.Frames(2);
        benchmark::DoNotOptimize(game.world().scenes().GetSceneByBuildIndex(0));
    }
}
BENCHMARK(BM_OpenSessionAndMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duel::bench

BENCHMARK_MAIN();
