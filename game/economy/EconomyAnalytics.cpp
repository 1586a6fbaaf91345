/*
 * Passes economy events to the game's custom-event helper, lending it a private copy of the
 * properties.
 */
#include "game/economy/EconomyAnalytics.h"

#include "game/publisher/PinfoldAnalyticsUtils.h"

namespace duel::economy {

void TrackEvent(const std::string& eventName, EventProperties properties) {
    PinfoldAnalyticsUtils::TrackCustomEvent(eventName, &properties);
}

}  // namespace duel::economy
