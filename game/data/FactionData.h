#pragma once
// FactionData: one enemy faction; a level takes its enemies from one faction.

#include <string>
#include <vector>

#include "game/data/CharacterData.h"

namespace duel {

struct WeaponAsset;

struct FactionData {
    std::string factionName;  // for the designer
    std::vector<const WeaponAsset*> weapons;
    // Character assets (one character may serve in several factions).
    std::vector<const CharacterData*> regularEnemies;
    std::vector<const CharacterData*> bosses;
};

}  // namespace duel
