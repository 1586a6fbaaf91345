#pragma once
// Registers the concrete powerup behaviours and their effects for data, each with
// Base<ShooterPowerup>() (or as an IDamaging effect component) and its editor fields.
// Needs combat's RegisterPowerupTypes and RegisterCombatProjectileTypes first.

namespace duel {

class TypeRegistry;
void RegisterPowerupBehaviourTypes(TypeRegistry& registry);

}  // namespace duel
