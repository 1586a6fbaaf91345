/*
 * Resolves a granted id to a powerup asset and sets it on a shooter; a missing asset database is
 * logged like an unknown id.
 */
#include "game/powerups/PowerUpReceiver.h"

#include "game/combat/ShooterController.h"
#include "game/data/PowerupAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {

void PowerUpReceiver::Receive(const std::string& powerUpId) {
    AssetDatabase* assets = world().TryGet<AssetDatabase>();
    const PowerupAsset* asset = assets ? assets->Get<PowerupAsset>(powerUpId) : nullptr;
    if (!asset) {
        log::Error("PowerUpReceiver on '{}': no powerup \"{}\"", gameObject().name(), powerUpId);
        return;
    }
    // An assigned shooter wins over the one on this object; with neither, the grant is dropped
    // without a log.
    ShooterController* target =
        shooter ? shooter.Get() : gameObject().GetComponent<ShooterController>();
    if (target) target->SetCurrentPowerup(asset);
}

}  // namespace duel
