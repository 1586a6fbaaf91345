#pragma once
// Haptics: the phone's vibrations.
//
// There is no vibrator here: every request is recorded (pattern, frame, whether
// haptics were switched off), so tests read what the game asked for, and a front
// end that can vibrate (or show it) drains the ones to be felt with TakePending().
// Haptics start switched on; the player's setting switches them all off and on.

#include <cstddef>
#include <vector>

#include "platform/audio/HapticRequest.h"
#include "platform/core/WorldService.h"

namespace duel {

class Haptics : public WorldService {
  public:
    explicit Haptics(World& world);

    void Play(HapticPattern pattern);
    void LightImpact() { Play(HapticPattern::LightImpact); }
    void MediumImpact() { Play(HapticPattern::MediumImpact); }
    void HeavyImpact() { Play(HapticPattern::HeavyImpact); }
    void SoftImpact() { Play(HapticPattern::SoftImpact); }

    void SetHapticsEnabled(bool enabled);
    bool hapticsEnabled() const { return enabled_; }

    // Every request since the start or the last ClearRequests, oldest first. The
    // reference stays valid until the next request or clear.
    const std::vector<HapticRequest>& requests() const { return requests_; }
    // How many requests of `pattern` were recorded (disabled ones included).
    std::size_t CountOf(HapticPattern pattern) const;
    void ClearRequests();

    // The requests to be felt (made while enabled) since the last call, oldest first.
    std::vector<HapticRequest> TakePending();

  private:
    World& world_;
    std::vector<HapticRequest> requests_;
    std::vector<HapticRequest> pending_;
    bool enabled_ = true;
};

}  // namespace duel
