/*
 * Maps each pattern to its enumerator's spelling; a value outside the enumerators, such as one
 * made by a cast, gives "Unknown".
 */
#include "platform/audio/HapticPattern.h"

namespace duel {

std::string_view ToString(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::LightImpact:
            return "LightImpact";
        case HapticPattern::MediumImpact:
            return "MediumImpact";
        case HapticPattern::HeavyImpact:
            return "HeavyImpact";
        case HapticPattern::SoftImpact:
            return "SoftImpact";
    }
    return "Unknown";
}

}  // namespace duel
