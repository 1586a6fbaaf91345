#pragma once
// EncounterController: the scene component of a backdrop scene on the encounter path.
// It holds the scene's opponent encounters in walking order and the player's path,
// and reports the walk's milestones: the walk starts (MoveToEncounter), the player
// reaches an encounter, the in-game shop or a stop (ReachEncounter, ReachInGameShop,
// ReachStop; called by the triggers placed along the paths in the scene's data).
//
// The level controller reacts to those milestones. When first active, the controller finds
// the GameManager (tag "GameManager") and plugs the encounters' part of the level into
// its hooks (wiring the scene, registering the four listeners, setting up an encounter,
// an enemy's walk in, leaving the shop); see EncounterLevelFlow. When destroyed (its
// scene unloads) it takes them out again.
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

class EncounterLevelFlow;
class GameManager;
class SplinePath;

class EncounterController : public GameManagerEncounters {
  public:
    // Full-screen messages of the walk ("SHOOT!", "BOSS\nBATTLE!"): set once by the
    // program to the game's full-screen message; unset, the message is dropped.
    static inline std::function<void(const std::string& text)> ShowFullScreenMessage;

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

    // The level controller's side of this scene's encounters; null while not plugged in.
    EncounterLevelFlow* LevelFlow() const { return flow_.get(); }

    // Plugs into the GameManager when first active; unplugs when destroyed (its scene
    // unloads). Deactivating it in between keeps the listeners, as the level expects.
    void Awake() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<EncounterLevelFlow> flow_;
    Ref<GameManager> pluggedInto_;
};

}  // namespace duel
