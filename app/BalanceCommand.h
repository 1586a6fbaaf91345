#pragma once
// `duel balance`: the enemy balancing level by level, as the game computes it from
// its own level rules and upgrade curves, for one A/B cohort.
//
//   duel balance [--from 1] [--to 100] [--cohort NAME] [--format csv|json] [--svg FILE]
//                [--out FILE] [--player-levels saved|level] [--level-rules ID]
//                [--health-upgrade ID] [--power-upgrade ID] [--replacement-power-upgrade ID]
//
// The table (BalanceTable.h) goes to stdout, or to --out FILE; --svg also writes
// the chart (BalanceSvg.h). Exit code: 0 done; 1 bad options or a file that
// cannot be written (the reason on stderr); 2 the assets lack what the report
// needs (the asset named).

#include <filesystem>
#include <optional>
#include <string>

#include "game/tools/BalanceAssets.h"

namespace CLI {
class App;
}

namespace duel {
class GameSession;
}

namespace duel::app {

struct BalanceOptions {
    int fromLevel = 1;
    int toLevel = 100;
    // The cohort whose switches apply; unset: the session's cohort (the shared --cohort).
    std::optional<std::string> cohort;
    std::string format = "csv";  // "csv" or "json"
    std::filesystem::path out;   // empty: stdout
    std::filesystem::path svg;   // empty: no chart
    // The player's upgrade levels that the mirror balancing reads: "saved" (the
    // player's own, from the save folder) or "level" (level N of both at level N).
    std::string playerLevels = "saved";
    BalanceAssetIds assets;
};

// The largest level range one report covers.
inline constexpr int kMaxBalanceLevels = 100000;

void AddBalanceOptions(CLI::App& sub, BalanceOptions& options);

// Runs the report on the assets of an opened session (and the player's saved
// upgrade levels, which the mirror balancing reads).
int RunBalance(GameSession& session, const BalanceOptions& options);

}  // namespace duel::app
