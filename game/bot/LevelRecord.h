#pragma once
// LevelRecord: one level of an autoplay run, from its first "LoadGame" to the one
// after it was won (the level number went on) or lost for good (a lost stage), with
// the stages fought in it; a level whose bonus stage has a backdrop of its own spans
// two loads. Totals cover the stages and the screens between them.

#include <cstdint>
#include <string>
#include <vector>

#include "game/bot/StageRecord.h"

namespace duel::bot {

struct LevelRecord {
    int level = 0;
    std::string outcome;  // "won" (the level number went on), else "lost"
    std::vector<StageRecord> stages;
    int encounters = 0;  // fights against enemies (regular and boss stages)
    double gameSeconds = 0.0;
    double realSeconds = 0.0;
    std::int64_t frames = 0;
    int shotsFired = 0;
    int shotsHit = 0;
    int headshots = 0;
    int enemyShotsFired = 0;
    int enemyPowerupShots = 0;  // enemy shots fired holding a powerup
    double coinsEarned = 0.0;   // coins paid in during the level
    double balance = 0.0;       // the coin balance when it ended
    int upgradesBought = 0;     // upgrade levels gained during the level
};

}  // namespace duel::bot
