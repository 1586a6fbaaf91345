#pragma once
// The reward poster both offer screens end on: the granted powerup's icon on the
// poster's image and its translated name in the caption.

#include "game/reactive/StyledUiTextComponent.h"
#include "platform/core/Ref.h"

namespace duel {

class PosterFx;
struct PowerupAsset;
class World;

// Either part may be missing (then only the other is filled).
void FillPowerUpPoster(World& world, PosterFx* poster, StyledUiTextComponent& caption,
                       const PowerupAsset& powerUp);
// The powerup's name in the game's language (the UI's localization).
std::string TranslatedPowerUpName(World& world, const PowerupAsset& powerUp);
// The id an onGrantPowerUp call is given ("powerups/fireShot"): EditorEvent arguments
// carry no asset, so a receiver looks the powerup up by it.
std::string PowerUpId(World& world, const PowerupAsset& powerUp);

}  // namespace duel
