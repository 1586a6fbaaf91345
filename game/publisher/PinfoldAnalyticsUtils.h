#pragma once
// PinfoldAnalyticsUtils: the game's path for analytics events. Every event gets the
// games-played count as "game_count" and goes to the publisher's three destinations
// (1, 2, 0, in that order). Only "EncounterCompleted" bypasses it.

#include <string>
#include <vector>

#include "platform/sdk/AnalyticsValue.h"

namespace duel {

class PinfoldAnalyticsUtils {
  public:
    static const std::vector<int> _providers;

    // A missing map becomes a new empty one.
    static void TrackCustomEvent(const std::string& eventName,
                                 const EventProperties* eventProperties = nullptr,
                                 const std::string& type = {});
};

}  // namespace duel
