#pragma once
// The economy's analytics events, sent the way all of the game's own events go:
// with the "game_count" property added and to the three default destinations.

#include <string>

#include "platform/sdk/AnalyticsValue.h"

namespace duel::economy {

void TrackEvent(const std::string& eventName, EventProperties properties);

}  // namespace duel::economy
