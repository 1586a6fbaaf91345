#pragma once
// PowerupAsset: one powerup as designers describe it: its icon, name, description, the
// template that carries its behaviour and its worth relative to the others.
//
// The behaviour component is one per asset and World, shared by every shooter given
// the asset (assigning a powerup makes no copy): RepresentationTemplate(world) makes
// it from `representationTemplate` on first use and hands back the same component
// afterwards. The made object lives in a scene of its own ("Powerups"), so that it
// outlasts the backdrop scenes; it is made again if it was destroyed.

#include <string>

#include "game/reactive/LocalizedString.h"
#include "platform/assets/TemplateRef.h"

namespace duel {

class Localization;
class ShooterPowerup;
class World;
struct Sprite;

struct PowerupAsset {
    const Sprite* powerupIcon = nullptr;
    LocalizedString powerupName;         // a localisation term
    std::string powerupDescription;      // plain text, not translated
    TemplateRef representationTemplate;  // a template whose tree holds a ShooterPowerup
    int relativeValue = 0;               // orders the choices on the selection screen

    const Sprite* PowerUpIcon() const { return powerupIcon; }
    // The name in the current language (the term itself without a localization).
    std::string PowerupName(const Localization* localization) const {
        return powerupName.Get(localization);
    }
    const std::string& PowerupDescription() const { return powerupDescription; }
    int RelativeValue() const { return relativeValue; }
    // The behaviour component of this asset in `world`; null without a template or
    // when the template holds no ShooterPowerup.
    ShooterPowerup* RepresentationTemplate(World& world) const;
};

}  // namespace duel
