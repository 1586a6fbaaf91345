#pragma once
// Registers the game's records (scenes, voices, weapons, headwear, characters, factions,
// environments, level rules, stages) and the A/B switch components for the asset layer.

namespace duel {

class TypeRegistry;
void RegisterDataTypes(TypeRegistry& registry);

}  // namespace duel
