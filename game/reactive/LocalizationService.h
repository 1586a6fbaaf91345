#pragma once
// LocalizationService: the running game's terms and current language, as a World
// service, so that components that show localised texts find them through their
// world (`FindLocalization(world())`).
//
// The program fills `localization` (LoadFolder, SetLanguage) at start-up. A World
// that never made the service has no localization: terms then show as they are.

#include "platform/core/World.h"
#include "platform/localization/Localization.h"

namespace duel {

class LocalizationService : public WorldService {
  public:
    explicit LocalizationService(World& /*world*/) {}

    Localization localization;
};

// The world's localization, or null when no LocalizationService was made. Valid as
// long as the world.
const Localization* FindLocalization(const World& world);

}  // namespace duel
