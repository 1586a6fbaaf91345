/*
 * Describes the offer components to the type registry, so that data can fill their fields and call
 * their methods by name. The strings are what data refers to, so renaming one breaks the data
 * using it, even when the C++ member keeps its name. Required and NonEmpty qualify the field just
 * before them, so their place in the chain matters.
 */
#include "game/powerups/PowerUpOfferTypes.h"

#include "game/combat/ShooterController.h"
#include "game/data/PowerupAsset.h"
#include "game/powerups/PowerUpOffer.h"
#include "game/powerups/PowerUpReceiver.h"
#include "game/powerups/PowerUpSelect.h"
#include "game/powerups/PowerUpSpinWheel.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/ui/PosterFx.h"
#include "platform/ui/PrizeWheel.h"
#include "platform/ui/UiAnimator.h"

namespace duel {

void RegisterPowerUpOfferTypes(TypeRegistry& r) {
    // A Record rather than a Component: it is a plain struct that lives only as an element of
    // PowerUpSelect's powerUpOptions.
    r.Record<PowerUpOptionUI>("PowerUpOptionUI")
        .Field("icon", &PowerUpOptionUI::icon)
        .Field("rvIcon", &PowerUpOptionUI::rvIcon)
        .Field("text", &PowerUpOptionUI::text);
    r.Component<PowerUpSelect>("PowerUpSelect")
        .Field("powerUps", &PowerUpSelect::powerUps)
        .Required()
        .Field("powerUpOptions", &PowerUpSelect::powerUpOptions)
        .NonEmpty()
        .Field("onGrantPowerUp", &PowerUpSelect::onGrantPowerUp)
        .Field("posterFx", &PowerUpSelect::posterFx)
        .Field("text", &PowerUpSelect::text)
        .Method("Initialize", &PowerUpSelect::Initialize)
        .Method("SelectPowerUp", &PowerUpSelect::SelectPowerUp)
        .Method("SelectHighValuePowerup", &PowerUpSelect::SelectHighValuePowerup);
    // GrantPowerUp is callable from data, but Start already connects it to the wheel's end of
    // spin; a further call for the same spin would grant again.
    r.Component<PowerUpSpinWheel>("PowerUpSpinWheel")
        .Field("wheelColors", &PowerUpSpinWheel::wheelColors)
        .NonEmpty()
        .Field("powerUps", &PowerUpSpinWheel::powerUps)
        .Required()
        .Field("prizeWheel", &PowerUpSpinWheel::prizeWheel)
        .Required()
        .Field("onGrantPowerUp", &PowerUpSpinWheel::onGrantPowerUp)
        .Field("posterFx", &PowerUpSpinWheel::posterFx)
        .Field("text", &PowerUpSpinWheel::text)
        .Method("GrantPowerUp", &PowerUpSpinWheel::GrantPowerUp);
    r.Component<PowerUpOffer>("PowerUpOffer")
        .Field("animator", &PowerUpOffer::animator)
        .Required()
        .Field("isEnabled", &PowerUpOffer::isEnabled)
        .Method("Show", &PowerUpOffer::Show)
        .Method("Hide", &PowerUpOffer::Hide)
        .Method("SetHidden", &PowerUpOffer::SetHidden);
    // The shooter is not marked Required because Receive falls back to the one on its own object.
    r.Component<PowerUpReceiver>("PowerUpReceiver")
        .Field("shooter", &PowerUpReceiver::shooter)
        .Method("Receive", &PowerUpReceiver::Receive);
}

}  // namespace duel
