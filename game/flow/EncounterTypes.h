#pragma once
// The encounters' types for data: the Encounter record, the EncounterController
// (with the milestone calls that path triggers make) and the encounter-side base
// EncounterShop. Registered once by the program with the game's
// other types.

namespace duel {

class TypeRegistry;

void RegisterEncounterTypes(TypeRegistry& registry);

}  // namespace duel
