/*
 * Adds the game count to a copy of the caller's event properties and sends the event on to
 * TesselKit with the fixed provider list.
 */
#include "game/publisher/PinfoldAnalyticsUtils.h"

#include "platform/sdk/TesselKit.h"

namespace duel {

const std::vector<int> PinfoldAnalyticsUtils::_providers = {1, 2, 0};

void PinfoldAnalyticsUtils::TrackCustomEvent(const std::string& eventName,
                                             const EventProperties* eventProperties,
                                             const std::string& type) {
    EventProperties properties = eventProperties ? *eventProperties : EventProperties{};
    // Replaces any "game_count" the caller put in; the caller's own map stays unchanged.
    properties["game_count"] = TesselKit::GetGameCount();
    TesselKit::TrackCustomEvent(eventName, properties, type, _providers);
}

}  // namespace duel
