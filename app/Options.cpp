/*
 * Picks the default folders from the environment, falling back to fixed places. A variable that is
 * set but empty counts as unset, and no folder is created or checked here.
 */
#include "app/Options.h"

#include <cstdlib>

namespace duel::app {

std::filesystem::path DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "duel";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "duel";
    }
    return std::filesystem::current_path() / "duel-data";
}

std::filesystem::path DefaultAssetsDir() {
    if (const char* env = std::getenv("DUEL_ASSETS"); env && *env) return env;
    return DUEL_SOURCE_ASSETS;
}

}  // namespace duel::app
