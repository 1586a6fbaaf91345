#pragma once
// Registers the level controller and the event components (SendGameEvent,
// DelayCall) for the asset layer, with their fields and the methods data may call.

namespace duel {

class TypeRegistry;
void RegisterGameManagerTypes(TypeRegistry& registry);

}  // namespace duel
