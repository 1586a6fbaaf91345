#pragma once
// Registers the level controller and the event components (SendGameEvent,
// DelayCall) for the asset layer, with their fields and the methods data may call.
// The level controller's fields are private: this function is its friend, and what it
// registers is the list of the fields data may set.

namespace duel {

class TypeRegistry;
void RegisterGameManagerTypes(TypeRegistry& registry);

}  // namespace duel
