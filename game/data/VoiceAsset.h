#pragma once
// VoiceAsset: the three sounds of a character's voice, by sound name.

#include <string>

namespace duel {

struct VoiceAsset {
    std::string DamagedSfx = "Human_Male_Oof";
    std::string DeathSfx = "Human_Male_Death";
    std::string JoySfx = "Spoken_Human_Male";
};

}  // namespace duel
