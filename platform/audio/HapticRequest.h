#pragma once
// HapticRequest: one call to vibrate, as Haptics recorded it.

#include <cstdint>

#include "platform/audio/HapticPattern.h"

namespace duel {

struct HapticRequest {
    HapticPattern pattern = HapticPattern::MediumImpact;
    std::int64_t frame = 0;  // the World frame it was asked in
    bool disabled = false;   // asked while haptics were switched off: not to be felt
};

}  // namespace duel
