#pragma once
// PowerupLabel: the name a report gives a powerup, its file name in data/powerups
// ("fireShot" for the asset "powerups/fireShot"); empty for none or for an asset the
// database did not load.

#include <string>

namespace duel {

class AssetDatabase;
class ShooterController;
struct PowerupAsset;

std::string PowerupLabel(const AssetDatabase& assets, const PowerupAsset* powerup);
// The label of the powerup `shooter` holds now (empty for none or no shooter).
std::string HeldPowerupLabel(const AssetDatabase& assets, const ShooterController* shooter);

}  // namespace duel
