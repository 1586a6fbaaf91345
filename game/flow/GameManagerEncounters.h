#pragma once
// GameManagerEncounters: the encounter controller of a backdrop scene as the level
// controller uses it (the encounters of a level and the walk between them).
//
// The scene's encounter controller derives from this base; the level controller
// finds it under the first root object of each loaded backdrop scene. A scene
// without one plays its level as a single fight at its spawn points. A base of its
// own only so that the level controller's tests can stand in for the encounters'
// count and index; the walk itself the level controller follows on the
// EncounterController (GameManagerEncounterFlow.cpp).

#include "platform/core/Component.h"

namespace duel {

class GameManagerEncounters : public Component {
  public:
    // The number of opponent encounters of the scene (the stages of its level).
    virtual int OpponentEncounterCount() const = 0;
    // Index of the current encounter, from 0.
    virtual int EncounterIndex() const = 0;
    // The index is at or beyond the last encounter.
    virtual bool IsLastEncounter() const = 0;
    virtual void NextEncounter() = 0;
    virtual void BackToFirstEncounter() = 0;
    // Starts the walk to the current encounter.
    virtual void MoveToEncounter() = 0;
};

}  // namespace duel
