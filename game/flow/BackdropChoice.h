#pragma once
// Which backdrop scene a stage is played in, and how the environment walk moves.
//
// Backdrops are grouped in environments. A regular or boss stage takes a regular
// backdrop of the current environment that the level has reached (its levelBarrier
// is at most the level), that was not used in this environment yet and that
// differs from the last one (a boss stage may reuse it); with linear progression
// the backdrops go in a fixed order up to a computed level. A bonus stage takes
// its environment's bonus backdrop, or the next entry of a shared list. After a
// lost fight the same backdrop is played again.
//
// The caller turns the result into a scene: the regular backdrop
// environments[environmentIndex].regularBackdrops[backdropIndex], that
// environment's bonusBackdropScene, or bonusStageBackdrops[bonusBackdropIndex].

#include <cstddef>
#include <span>
#include <vector>

#include "game/flow/BackdropChoiceInput.h"
#include "game/flow/BackdropChoiceState.h"

namespace duel {

struct BackdropChoice {
    enum class Source {
        None,              // nothing can be loaded (the data error is logged)
        TestScene,         // the controller's test scene
        Regular,           // a regular backdrop of an environment
        EnvironmentBonus,  // the bonusBackdropScene of an environment
        SharedBonus,       // an entry of the shared bonus-stage backdrop list
    };
    Source source = Source::None;
    int environmentIndex = 0;    // Regular and EnvironmentBonus
    int backdropIndex = 0;       // Regular
    int bonusBackdropIndex = 0;  // SharedBonus
    // The state to keep for the next choice.
    BackdropChoiceState state;
};

// Chooses the backdrop of the stage about to load and returns the updated state.
// Errors are logged with the game's texts and the offending index reset to 0:
// "Environment Index goes over data list count." for an environment index outside
// the list (negative ones too), "Environment <i> has no regularBackdrop." for an
// environment without regular backdrops (the first environment is used instead).
// A stored bonus-backdrop index beyond the shared list restarts it at 0.
BackdropChoice ChooseBackdrop(const BackdropChoiceInput& input, BackdropChoiceState state);

// The first level from which backdrops are no longer taken in fixed order, or 0
// when the LinearLevelProgression switch is off (or there are no environments):
// D + c (L + 1) ((M - D) div (c (L + 1)) + 1) + 1, with c environments, M the
// highest levelBarrier of all their regular backdrops (0 when there are none) and
// the division truncating toward zero.
int ComputeLinearProgressionMaxLevel(bool linearLevelProgression, int dummyLevelCount,
                                     std::span<const std::vector<int>> environments,
                                     int levelsBetweenBossBattles);

// A stored index read back at start-up: kept when it lies in [0, count), else 0.
int StoredIndexOrZero(int stored, std::size_t count);

// The environment walk of a won level: unless NextEnvAfterVisitingAllBackdrops is
// on (then environments change only when their backdrops run out), the next
// environment (0 after the last entry) with an empty visited list.
BackdropChoiceState AdvanceEnvironmentAtNextLevel(BackdropChoiceState state,
                                                  std::size_t environmentCount,
                                                  bool nextEnvAfterVisitingAllBackdrops);

}  // namespace duel
