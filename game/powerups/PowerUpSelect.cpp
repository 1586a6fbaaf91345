/*
 * Runs the selection screen on top of draw_, which holds the choices and the index of the marked
 * one. Awake loads the catalogue into it, Initialize draws and fills the slots, and a selection
 * reads the same list back by slot index. Awake therefore has to come before Initialize, and
 * Initialize before a selection can grant anything.
 */
#include "game/powerups/PowerUpSelect.h"

#include "game/data/PowerupAsset.h"
#include "game/powerups/PowerUpPoster.h"
#include "game/publisher/PinfoldAnalyticsUtils.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/graphics/Sprite.h"
#include "platform/sdk/TesselKit.h"
#include "platform/ui/PosterFx.h"

namespace duel {

void PowerUpSelect::Awake() {
    draw_.Start(powerUps ? powerUps->Items() : std::vector<const PowerupAsset*>{});
}

void PowerUpSelect::Initialize() {
    draw_.Draw(static_cast<int>(powerUpOptions.size()), world().random());
    SetPowerUpOptions();
    // The marked choice is a rewarded-video offer presented; it is named as its video's
    // placement is, after this screen's object.
    if (draw_.rvDisplayedIndex >= 0) {
        // Sent whether or not a video is ready; rv_loaded carries that difference.
        const EventProperties properties{{"rv_type", gameObject().name()},
                                         {"rv_loaded", TesselKit::IsRewardedVideoAvailable()}};
        PinfoldAnalyticsUtils::TrackCustomEvent("rv_trigger", &properties);
    }
}

void PowerUpSelect::SetPowerUpOptions() {
    const std::size_t shown = draw_.displayed.size();
    // Goes through every slot, not just the drawn choices, so leftovers are blanked. With three
    // slots and two powerups, slots 0 and 1 are filled, slot 2 gets empty values, and the marker
    // is on slot 1.
    for (std::size_t i = 0; i < powerUpOptions.size(); ++i) {
        PowerUpOptionUI& slot = powerUpOptions[i];
        const PowerupAsset* p = i < shown ? draw_.displayed[i] : nullptr;
        if (UiImage* icon = slot.icon.Get()) {
            const Sprite* sprite = p ? p->PowerUpIcon() : nullptr;
            icon->SetSprite(sprite ? sprite->name : std::string());
        }
        slot.text.SetText(p ? TranslatedPowerUpName(world(), *p) : std::string());
        if (UiImage* rv = slot.rvIcon.Get())
            rv->gameObject().SetActive(static_cast<int>(i) == draw_.rvDisplayedIndex);
    }
}

void PowerUpSelect::SelectPowerUp(int powerUpOptionIndex) {
    if (powerUpOptionIndex < 0 || powerUpOptionIndex >= static_cast<int>(draw_.displayed.size())) {
        log::Warning("PowerUpSelect on '{}': no choice {} (it shows {})", gameObject().name(),
                     powerUpOptionIndex, draw_.displayed.size());
        return;
    }
    const PowerupAsset& p = *draw_.displayed[static_cast<std::size_t>(powerUpOptionIndex)];
    // The poster is filled before the event, so handlers of the grant already find it showing this
    // powerup.
    FillPowerUpPoster(world(), posterFx.Get(), text, p);
    onGrantPowerUp.Invoke(EventArg{PowerUpId(world(), p)});
}

void PowerUpSelect::SelectHighValuePowerup() {
    // Before a draw, or with an empty catalogue, the index is -1, which SelectPowerUp rejects with
    // a warning.
    SelectPowerUp(draw_.rvDisplayedIndex);
}

}  // namespace duel
