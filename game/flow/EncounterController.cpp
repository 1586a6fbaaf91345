/*
 * Tracks the position in the encounter list and turns each milestone call into a signal; what
 * follows is up to the connected listeners, and no call here advances the index.
 */
#include "game/flow/EncounterController.h"

#include "game/data/ABTestManager.h"
#include "game/flow/EncounterRules.h"
#include "platform/core/GameObject.h"
#include "platform/path/SplinePath.h"

namespace duel {

EncounterController::EncounterController() = default;
EncounterController::~EncounterController() = default;

const Encounter* EncounterController::CurrentEncounter() const {
    if (encounterIndex < 0 || encounterIndex >= EncounterCount()) return nullptr;
    return &opponentEncounters[static_cast<std::size_t>(encounterIndex)];
}

// With three encounters this turns true at index 2 and stays true beyond it. An empty list also
// counts as being at its last encounter, since 0 >= -1.
bool EncounterController::IsLastEncounter() const {
    return encounterIndex >= EncounterCount() - 1;
}

void EncounterController::MoveToEncounter() {
    onMoveStart.Emit();
}

void EncounterController::ReachEncounter() {
    onEncounterStart.Emit();
}

void EncounterController::ReachInGameShop() {
    if (ABTestManager::InGameShop && !onShopOpen.Empty()) onShopOpen.Emit();
}

void EncounterController::ReachStop(SplinePath* path) {
    onStop.Emit(path);
}

int EncounterController::GetMaxPotentialEnemiesForEncounter() const {
    return MaxPotentialEnemies(opponentEncounters);
}

}  // namespace duel
