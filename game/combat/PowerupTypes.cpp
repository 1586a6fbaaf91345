/*
 * Tells the TypeRegistry which PowerupAsset fields data may set and makes ShooterPowerup available
 * as a component type.
 */
#include "game/combat/PowerupTypes.h"

#include "game/combat/ShooterPowerup.h"
#include "game/data/PowerupAsset.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/graphics/Sprite.h"

namespace duel {

void RegisterPowerupTypes(TypeRegistry& r) {
    if (!r.Find<LocalizedString>())
        r.Record<LocalizedString>("LocalizedString").Field("term", &LocalizedString::term);
    // The quoted names are the keys that data files use, so renaming one here breaks the records
    // already written with it.
    r.Record<PowerupAsset>("PowerupAsset")
        .Field("powerupIcon", &PowerupAsset::powerupIcon)
        .Field("powerupName", &PowerupAsset::powerupName)
        .Field("powerupDescription", &PowerupAsset::powerupDescription)
        .Field("representationTemplate", &PowerupAsset::representationTemplate)
        .Field("relativeValue", &PowerupAsset::relativeValue);
    r.Component<ShooterPowerup>("ShooterPowerup");
}

}  // namespace duel
