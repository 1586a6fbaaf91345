/*
 * Shared helpers of both offer screens that turn a powerup into its translated name, its asset id
 * and a filled poster.
 */
#include "game/powerups/PowerUpPoster.h"

#include "game/data/PowerupAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/World.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/PosterFx.h"
#include "platform/ui/UiService.h"

namespace duel {

std::string TranslatedPowerUpName(World& world, const PowerupAsset& powerUp) {
    return powerUp.PowerupName(world.Get<UiService>().localization());
}

std::string PowerUpId(World& world, const PowerupAsset& powerUp) {
    // TryGet lets a world without an asset database return an empty id here; the name lookup above
    // has no such fallback and needs the UiService.
    AssetDatabase* assets = world.TryGet<AssetDatabase>();
    return assets ? std::string(assets->IdOf(&powerUp)) : std::string();
}

void FillPowerUpPoster(World& world, PosterFx* poster, StyledUiTextComponent& caption,
                       const PowerupAsset& powerUp) {
    const Sprite* icon = powerUp.PowerUpIcon();
    if (poster) poster->SetImage(icon ? icon->name : std::string());
    caption.SetText(TranslatedPowerUpName(world, powerUp));
}

}  // namespace duel
