#pragma once
// StageRecord: one fight of an autoplay run, from the moment it could start to its
// "LevelCompleted" or "LevelFailed".

#include <cstdint>
#include <string>

namespace duel::bot {

struct StageRecord {
    int level = 0;
    int stage = 0;             // the level controller's stage index
    std::string kind;          // "regular", "boss", "bonus", or "" when it had none
    std::string outcome;       // "won" or "lost"
    bool afterRevive = false;  // the fight went on after a revive
    int enemies = 0;           // enemies in the encounter
    double gameSeconds = 0.0;  // game time (slowed by slow motion)
    double realSeconds = 0.0;  // wall-clock time the program spent on it
    std::int64_t frames = 0;
    int shotsFired = 0;  // by the player
    int shotsHit = 0;    // hits that took health off an opponent or a bonus target
    int headshots = 0;   // by the player
    int enemyShotsFired = 0;
    // Of those, the shots fired holding a powerup (a boss's, under
    // BossesWithPowerupAbilities), and the powerups they were fired with ("fireShot",
    // several joined by "+"), in the order first fired.
    int enemyPowerupShots = 0;
    std::string enemyPowerups;
    // The player's powerup at its first shot of the stage ("powerups/fireShot"), or ""
    // when it had none then.
    std::string powerup;
};

}  // namespace duel::bot
