/*
 * Binds string names to the members of the encounter types, so that data can fill their fields and
 * call their methods by name. The registry passed in receives everything; nothing is kept here.
 */
#include "game/flow/EncounterTypes.h"

#include "game/flow/EncounterController.h"
#include "game/flow/EncounterShop.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/path/SplinePath.h"

namespace duel {

void RegisterEncounterTypes(TypeRegistry& r) {
    r.Record<Encounter>("Encounter")
        .Field("enemyPoint", &Encounter::enemyPoint)
        .Field("otherEnemyPoints", &Encounter::otherEnemyPoints);

    // Registered through the abstract base, so a call by name reaches the override of the actual
    // stall.
    r.Component<EncounterShop>("EncounterShop")
        .Method("OpenShop", &EncounterShop::OpenShop)
        .Method("LeaveShop", &EncounterShop::LeaveShop);

    // Data refers to these strings, so renaming a member in C++ must leave its string unchanged.
    r.Component<EncounterController>("EncounterController")
        .Field("encounterIndex", &EncounterController::encounterIndex)
        .Field("playerPath", &EncounterController::playerPath)
        .Field("opponentEncounters", &EncounterController::opponentEncounters)
        .Method("NextEncounter", &EncounterController::NextEncounter)
        .Method("BackToFirstEncounter", &EncounterController::BackToFirstEncounter)
        .Method("MoveToEncounter", &EncounterController::MoveToEncounter)
        .Method("ReachEncounter", &EncounterController::ReachEncounter)
        .Method("ReachInGameShop", &EncounterController::ReachInGameShop)
        .Method("ReachStop", &EncounterController::ReachStop);
}

}  // namespace duel
