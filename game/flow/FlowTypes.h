#pragma once
// Registers the level flow's data types (and components) for the asset layer.

namespace duel {

class TypeRegistry;
void RegisterFlowTypes(TypeRegistry& registry);

}  // namespace duel
