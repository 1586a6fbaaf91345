/*
 * Finds the world's localization without making the service when it is absent.
 */
#include "game/reactive/LocalizationService.h"

namespace duel {

const Localization* FindLocalization(const World& world) {
    const LocalizationService* service = world.TryGet<LocalizationService>();
    return service ? &service->localization : nullptr;
}

}  // namespace duel
