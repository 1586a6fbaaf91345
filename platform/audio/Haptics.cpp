/*
 * Records vibration requests in two bounded logs: requests_ takes every call for inspection, while
 * pending_ takes those made while enabled and is emptied by TakePending.
 */
#include "platform/audio/Haptics.h"

#include "platform/audio/RequestHistory.h"
#include "platform/core/World.h"

#include <algorithm>
#include <utility>

namespace duel {

Haptics::Haptics(World& world) : world_(world) {}

void Haptics::Play(HapticPattern pattern) {
    HapticRequest r{pattern, world_.time().frameCount(), !enabled_};
    if (enabled_) AppendBounded(pending_, r);
    AppendBounded(requests_, r);
}

void Haptics::SetHapticsEnabled(bool enabled) {
    enabled_ = enabled;
    // Requests not yet drained are dropped, so switching back on does not replay them; requests_
    // keeps its entries.
    if (!enabled) pending_.clear();
}

std::size_t Haptics::CountOf(HapticPattern pattern) const {
    return static_cast<std::size_t>(
        std::count_if(requests_.begin(), requests_.end(),
                      [&](const HapticRequest& r) { return r.pattern == pattern; }));
}

void Haptics::ClearRequests() {
    requests_.clear();
}

std::vector<HapticRequest> Haptics::TakePending() {
    return std::exchange(pending_, {});
}

}  // namespace duel
