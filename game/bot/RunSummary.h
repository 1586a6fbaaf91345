#pragma once
// RunSummary: everything an autoplay run played, for its summary file and table.
//
// JSON form (ToJson):
//   {"seed": 1, "cohort": "", "scheme": "swing", "completed": true, "interrupted": false,
//    "error": "",
//    "levels": [{"level": 1, "outcome": "won", "encounters": 1, "gameSeconds": ..,
//                "realSeconds": .., "frames": .., "shotsFired": .., "shotsHit": ..,
//                "headshots": .., "enemyShotsFired": .., "enemyPowerupShots": ..,
//                "coinsEarned": .., "balance": .., "upgradesBought": ..,
//                "stages": [{"stage": 0, "kind": "regular", "outcome": "won",
//                            "afterRevive": false, "enemies": 1, ...,
//                            "enemyPowerups": "fireShot"}]}],
//    "totals": {"levels": .., "won": .., "lost": .., "stages": .., "encounters": ..,
//               "gameSeconds": .., "realSeconds": .., "frames": .., "shotsFired": ..,
//               "shotsHit": .., "headshots": .., "enemyShotsFired": ..,
//               "enemyPowerupShots": .., "coinsEarned": .., "upgradesBought": ..,
//               "revives": .., "videoOffersTaken": .., "errorsLogged": ..}}

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/bot/LevelRecord.h"

namespace duel::bot {

struct RunSummary {
    std::uint64_t seed = 0;
    std::string cohort;
    std::string scheme;
    bool completed = false;
    // Stopped from outside (a signal) before every level was played: the error says
    // by what, and the levels are those finished before it.
    bool interrupted = false;
    std::string error;
    bool dataFaults = false;  // the game's data did not load (the error lists every fault)
    std::vector<LevelRecord> levels;
    int revives = 0;
    int videoOffersTaken = 0;
    int errorsLogged = 0;

    nlohmann::json ToJson() const;
    // A fixed-width table: one row per level and a totals row (and, after an
    // interruption, a line saying so).
    std::string Table() const;
};

// One line for a finished stage: "level 3 stage 1 boss: won in 24.1 s, 9 shots, 4 hits, 1
// headshot", and, when the enemy fired with a powerup, "; the enemy fired 7 of 8 shots
// with fireShot".
std::string DescribeStage(const StageRecord& stage);

}  // namespace duel::bot
