#pragma once
// HapticPattern: the vibrations the game plays.

#include <string_view>

namespace duel {

enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact, SoftImpact };

// "LightImpact", "MediumImpact", "HeavyImpact", "SoftImpact".
std::string_view ToString(HapticPattern pattern);

}  // namespace duel
