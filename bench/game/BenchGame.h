#pragma once
// The real game opened for a benchmark: the shipped assets, the main scene loaded,
// and the frame loop stepped at 60 frames per second with scripted touches.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/session/GameSession.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

namespace duel::bench {

inline std::filesystem::path AssetsDir() {
    if (const char* fromEnv = std::getenv("DUEL_ASSETS")) return fromEnv;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

struct BenchGame {
    std::unique_ptr<GameSession> session;
    std::shared_ptr<ScriptedInput> touches = std::make_shared<ScriptedInput>();

    // Empty when the game opened; else why not. `playerPowerup` (a file name of
    // data/powerups) is the player's for the whole game.
    std::string Open(const std::string& cohort = {}, const std::string& playerPowerup = {}) {
        LoadReport report;
        SessionOptions options;
        options.assetsDir = AssetsDir();
        options.cohort = cohort;
        options.playerPowerup = playerPowerup;
        if (const char* trace = std::getenv("DUEL_BENCH_TRACE")) options.tracePath = trace;
        session = GameSession::Open(options, report);
        if (!session) return report.Summary(options.assetsDir.string());
        session->world().Get<Input>().SetSource(touches);
        return {};
    }
    World& world() { return session->world(); }
    void Frame() {
        world().Get<Input>().BeginFrame();
        world().Step(1.0f / 60.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

}  // namespace duel::bench
