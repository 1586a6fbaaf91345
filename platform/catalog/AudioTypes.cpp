/*
 * Registers HapticPattern, with its data names taken from ToString.
 */
#include "platform/audio/HapticPattern.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/catalog/RegistrationExtras.h"

namespace duel {

void RegisterAudioTypes(TypeRegistry& registry) {
    // Counts the patterns from the last one, so SoftImpact must stay last and the values must run
    // from 0 without gaps.
    constexpr int kPatternCount = static_cast<int>(HapticPattern::SoftImpact) + 1;
    catalog_detail::EnumByNames<HapticPattern, kPatternCount>(
        registry, "HapticPattern", [](HapticPattern p) { return ToString(p); });
}

}  // namespace duel
