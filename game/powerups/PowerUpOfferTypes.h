#pragma once
// Registers the powerup offers for data: the selection screen and its slots, the spin
// wheel, the offer element and the receiver of their grants.

namespace duel {

class TypeRegistry;
void RegisterPowerUpOfferTypes(TypeRegistry& registry);

}  // namespace duel
