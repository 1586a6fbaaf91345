#pragma once
// Registers the powerup framework's types for data: the record PowerupAsset
//   {"type": "PowerupAsset", "powerupIcon": "asset:...", "powerupName": {"term": "Powerup_Fire"},
//    "powerupDescription": "...", "representationTemplate": "template:powerups/fire",
//    "relativeValue": 3}
// and the component ShooterPowerup (the do-nothing base; concrete powerups register
// their own with Base<ShooterPowerup>()). LocalizedString is registered as the record
// {"term": "..."} unless another module did it first.

namespace duel {

class TypeRegistry;
void RegisterPowerupTypes(TypeRegistry& registry);

}  // namespace duel
