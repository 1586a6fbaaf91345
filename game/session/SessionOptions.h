#pragma once
// What a running game is started with: where its data and saves are, its seed and
// cohort, a tester's powerup. The `duel` program fills it from the command line; tests fill it
// directly.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/sdk/TesselSettings.h"

namespace duel {

struct SessionOptions {
    std::filesystem::path assetsDir;
    // Empty: nothing is saved (an in-memory store), for tests that need no files.
    std::filesystem::path saveDir;
    std::uint64_t seed = 1;
    std::string cohort;
    // Not empty: every game event is written there as a JSON line (EventTrace.h).
    std::filesystem::path tracePath{};
    RewardedPolicy rewardedPolicy = RewardedPolicy::WatchToEnd;
    // Not empty: the name of a powerup the player is given as the main scene loads and
    // keeps through the stages (TesterPowerup.h); a name no powerup has fails Open().
    std::string playerPowerup{};
};

}  // namespace duel
