#include "game/powerups/PowerupBehaviourTypes.h"

#include "platform/assets/TypeRegistry.h"

namespace duel {

void RegisterPowerupBehaviourTypes(TypeRegistry& /*registry*/) {}

}  // namespace duel
