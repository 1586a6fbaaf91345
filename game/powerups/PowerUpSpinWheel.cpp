/*
 * Builds the wheel's slices from the catalogue in Start and grants by slice index when a spin
 * ends. Slice i stands for catalogue entry i, and both methods rely on that match.
 */
#include "game/powerups/PowerUpSpinWheel.h"

#include "game/data/PowerupAsset.h"
#include "game/powerups/PowerUpPoster.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/PosterFx.h"
#include "platform/ui/PrizeWheel.h"

namespace duel {

void PowerUpSpinWheel::Start() {
    PrizeWheel* wheel = prizeWheel.Get();
    if (!wheel) return;
    // The handler captures this, so the connection is kept for OnDestroy to cut before the wheel
    // can call a destroyed screen.
    spinEnd_ = wheel->spinEnded.Connect([this](int index) { GrantPowerUp(index); });
    wheel->ClearSlices();
    if (powerUps) {
        for (std::size_t i = 0; i < powerUps->Count(); ++i) {
            const PowerupAsset* p = powerUps->At(i);
            PrizeWheelSlice slice;
            slice.chance = 1;
            // Colors repeat by remainder: with three colors, slice 4 takes color 1. The empty
            // check avoids a division by zero.
            if (!wheelColors.empty()) slice.color = wheelColors[i % wheelColors.size()];
            // A null entry still gets a blank slice; skipping it would shift every later index
            // away from its powerup. Landing on it grants nothing.
            if (p) {
                const Sprite* icon = p->PowerUpIcon();
                slice.icon = icon ? icon->name : std::string();
                slice.text = TranslatedPowerUpName(world(), *p);
            }
            wheel->AddSlice(std::move(slice));
        }
    }
    wheel->Generate();
}

void PowerUpSpinWheel::GrantPowerUp(int powerUpIndex) {
    const PowerupAsset* p =
        powerUps && powerUpIndex >= 0 && powerUpIndex < static_cast<int>(powerUps->Count())
            ? powerUps->At(static_cast<std::size_t>(powerUpIndex))
            : nullptr;
    if (!p) {
        log::Warning("PowerUpSpinWheel on '{}': no powerup for slice {}", gameObject().name(),
                     powerUpIndex);
        return;
    }
    onGrantPowerUp.Invoke(EventArg{PowerUpId(world(), *p)});
    FillPowerUpPoster(world(), posterFx.Get(), text, *p);
}

}  // namespace duel
