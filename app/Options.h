#pragma once
// The options every `duel` subcommand shares.

#include <cstdint>
#include <filesystem>
#include <string>

namespace duel::app {

struct CommonOptions {
    std::filesystem::path saveDir;    // where saves, analytics and traces go
    std::filesystem::path assetsDir;  // the game's data
    std::uint64_t seed = 1;
    std::string cohort;
    std::filesystem::path tracePath;  // empty: no trace
    // A powerup the player is given and keeps (autoplay and screenshot's --powerup);
    // empty: none.
    std::string powerup;
};

// The per-user data directory: $XDG_DATA_HOME/duel, else ~/.local/share/duel, else ./duel-data.
std::filesystem::path DefaultSaveDir();
// $DUEL_ASSETS, else the assets folder of the source tree this program was built from.
std::filesystem::path DefaultAssetsDir();

}  // namespace duel::app
