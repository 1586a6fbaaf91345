#include "game/economy/EconomyAnalytics.h"

#include <vector>

#include "platform/sdk/TesselKit.h"

namespace duel::economy {

void TrackEvent(const std::string& eventName, EventProperties properties) {
    static const std::vector<int> kProviders = {1, 2, 0};
    properties["game_count"] = TesselKit::GetGameCount();
    TesselKit::TrackCustomEvent(eventName, properties, {}, kProviders);
}

}  // namespace duel::economy
