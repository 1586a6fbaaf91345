/*
 * Shortens a powerup's asset id to the part after its last slash.
 */
#include "game/session/PowerupLabel.h"

#include "game/combat/ShooterController.h"
#include "platform/assets/AssetDatabase.h"

namespace duel {

std::string PowerupLabel(const AssetDatabase& assets, const PowerupAsset* powerup) {
    if (!powerup) return {};
    const std::string_view id = assets.IdOf(powerup);
    const std::size_t slash = id.rfind('/');
    // For "powerups/fireShot" the slash is at index 8, so the label starts at 9: "fireShot". An id
    // without a slash is returned whole.
    return std::string(slash == std::string_view::npos ? id : id.substr(slash + 1));
}

std::string HeldPowerupLabel(const AssetDatabase& assets, const ShooterController* shooter) {
    return shooter ? PowerupLabel(assets, shooter->CurrentPowerup()) : std::string();
}

}  // namespace duel
