#pragma once
// A tester's powerup: the player given a powerup without the offer screens (`duel autoplay
// --powerup NAME`, `duel screenshot --powerup NAME`, later a debug console). The player
// keeps it from stage to stage: the level controller's switch that keeps the player's
// powerup when a stage is set up (testPlayerPowerup) is turned on with it.
//
// A powerup's NAME is its asset id without the folder: "fireShot" for data/powerups/fireShot.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace duel {

class AssetDatabase;
class World;
struct PowerupAsset;

inline constexpr std::string_view kPowerupFolder = "powerups/";

// The names of the loaded powerup assets, sorted.
std::vector<std::string> PowerupNames(const AssetDatabase& assets);
// The names of the powerup files of an assets folder (data/powerups/*.json), sorted,
// for a command line checked before anything loads.
std::vector<std::string> PowerupNamesInFolder(const std::filesystem::path& assetsDir);
// Null for a name no powerup has.
const PowerupAsset* FindPowerup(const AssetDatabase& assets, std::string_view name);
// "a, b, c".
std::string JoinNames(const std::vector<std::string>& names);

// Gives the player `asset` and keeps it through stage set-ups. False, changing nothing,
// while the main scene's level controller or player is not there yet.
bool GivePlayerPowerup(World& world, const PowerupAsset& asset);

}  // namespace duel
