#pragma once
// EncounterController: the scene component of a backdrop scene on the encounter path.
// It holds the scene's opponent encounters in walking order and the player's path,
// and reports the walk's milestones: the walk starts (MoveToEncounter), the player
// reaches an encounter, the in-game shop or a stop (ReachEncounter, ReachInGameShop,
// ReachStop; called by the triggers placed along the paths in the scene's data).
//
// The level controller reacts to those milestones: when a backdrop with this controller
// loads, it follows its walk, listening to the signals below for as long as this
// controller lives (GameManagerEncounterFlow.cpp).
//
// Listener callbacks run on the main thread, inside the trigger's call; a listener may
// stop the walk (the follower halts at that trigger).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/Encounter.h"
#include "game/flow/GameManagerEncounters.h"
#include "platform/base/Signal.h"
#include "platform/core/Ref.h"
#include "platform/path/SplinePath.h"

namespace duel {

class SplinePath;

class EncounterController : public GameManagerEncounters {
  public:
    EncounterController();
    ~EncounterController() override;

    // ---- Fields ("editor": set by scene data) -------------------------------------------
    int encounterIndex = 0;
    Ref<SplinePath> playerPath;  // editor
    Signal<> onEncounterStart;
    Signal<> onMoveStart;
    Signal<> onShopOpen;
    Signal<SplinePath*> onStop;
    std::vector<Encounter> opponentEncounters;  // editor, in walking order

    // ---- Properties ---------------------------------------------------------------------
    // The encounter at encounterIndex; null when the index lies outside the list.
    // Valid until the list changes.
    const Encounter* CurrentEncounter() const;
    SplinePath* PlayerPath() const { return playerPath.Get(); }
    int EncounterCount() const { return static_cast<int>(opponentEncounters.size()); }
    const std::vector<Encounter>& Encounters() const { return opponentEncounters; }

    // ---- GameManagerEncounters ----------------------------------------------------------
    int OpponentEncounterCount() const override { return EncounterCount(); }
    int EncounterIndex() const override { return encounterIndex; }
    bool IsLastEncounter() const override;
    void NextEncounter() override { ++encounterIndex; }
    void BackToFirstEncounter() override { encounterIndex = 0; }
    // Raises onMoveStart (nothing without a listener).
    void MoveToEncounter() override;

    // ---- Milestones (called by path triggers) -------------------------------------------
    // Raises onEncounterStart (nothing without a listener).
    void ReachEncounter();
    // Raises onShopOpen, only while the InGameShop switch is on and a listener is registered.
    void ReachInGameShop();
    // Raises onStop(path): a shooter walking `path` reached a stop on it.
    void ReachStop(SplinePath* path);

    // ---- Queries ------------------------------------------------------------------------
    // No current encounter: every encounter has been passed.
    bool CompletedEncounters() const { return CurrentEncounter() == nullptr; }
    // count - encounterIndex + 1, as the game has always counted it.
    int GetNumberOfRemainingEncounters() const { return EncounterCount() - encounterIndex + 1; }
    // The largest number of enemies (main plus extras) any encounter needs; 0 without encounters.
    int GetMaxPotentialEnemiesForEncounter() const;
};

}  // namespace duel
