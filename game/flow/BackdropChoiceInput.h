#pragma once
// The facts one backdrop choice reads, as plain values.

#include <functional>
#include <span>
#include <vector>

namespace duel {

struct BackdropChoiceInput {
    // The environment list in use (the dummy list in a dummy level, else the default
    // list): per environment, the levelBarrier of each of its regularBackdrops
    // entries, in order. Entry i of an environment is backdrop index i. The vectors
    // must outlive the call.
    std::span<const std::vector<int>> environments;
    // The number of entries of the shared bonus-stage backdrop list.
    int bonusStageBackdropCount = 0;

    int level = 1;                      // CurrentLevel (levelIndex + 1)
    int dummyLevelCount = 0;            // D: entries of the level rules' dummyLevels
    int levelsBetweenBossBattles = 0;   // L; below 0 counts as 0
    int linearProgressionMaxLevel = 0;  // from ComputeLinearProgressionMaxLevel

    bool changeBackdrop = true;     // wonLast: false replays the backdrop of the lost fight
    bool testSceneEnabled = false;  // the controller's testScene is set and enabled
    bool dummyLevel = false;
    bool bossStage = false;   // the current stage is a boss stage
    bool bonusStage = false;  // the current stage is a bonus stage

    // The A/B switches the choice reads.
    bool linearLevelProgression = false;
    bool nextEnvAfterVisitingAllBackdrops = false;

    // A uniform random index in [0, count) (the World's Random::Range(0, count)).
    // Drawn once for every choice among candidates, even where the fixed order then
    // overrides it, so the random sequence is the game's. When empty, 0.
    std::function<int(int count)> randomIndex;
};

}  // namespace duel
