#pragma once
// CharacterData: a character a shooter can take (a record held in factions and in
// shared values such as the current enemy).

#include <string>

#include "game/data/RewardData.h"
#include "platform/assets/TemplateRef.h"

namespace duel {

struct HeadwearAsset;
struct Material;
struct Mesh;
struct PowerupAsset;
struct VoiceAsset;

struct CharacterData {
    std::string characterName;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    TemplateRef alternativeBody;              // may be empty
    const HeadwearAsset* headwear = nullptr;  // may be empty
    const PowerupAsset* powerup = nullptr;    // a boss's powerup; may be empty
    const VoiceAsset* voice = nullptr;
    RewardData bounty;
};

}  // namespace duel
