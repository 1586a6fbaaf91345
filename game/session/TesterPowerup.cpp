/*
 * Finds powerups by short name, in the loaded assets or straight from the folder on disk, and
 * hands one to the player. A short name becomes an asset id by putting the folder prefix in front,
 * and listing loaded assets cuts that same prefix off.
 */
#include "game/session/TesterPowerup.h"

#include <algorithm>
#include <system_error>

#include "game/combat/ShooterController.h"
#include "game/data/PowerupAsset.h"
#include "game/flow/GameManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {

std::vector<std::string> PowerupNames(const AssetDatabase& assets) {
    std::vector<std::string> names;
    for (const PowerupAsset* asset : assets.GetAll<PowerupAsset>()) {
        const std::string_view id = assets.IdOf(asset);
        if (id.substr(0, kPowerupFolder.size()) == kPowerupFolder)
            names.emplace_back(id.substr(kPowerupFolder.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> PowerupNamesInFolder(const std::filesystem::path& assetsDir) {
    std::vector<std::string> names;
    const std::filesystem::path folder = assetsDir / "data" / kPowerupFolder;
    std::error_code ec;
    // The error_code forms do not throw: a missing folder sets `ec`, the loop never runs and the
    // list is empty.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            names.push_back(it->path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

const PowerupAsset* FindPowerup(const AssetDatabase& assets, std::string_view name) {
    // An empty name or one with a slash is refused before lookup, so a full id such as
    // "powerups/fireShot" finds nothing.
    if (name.empty() || name.find('/') != std::string_view::npos) return nullptr;
    return assets.Get<PowerupAsset>(std::string(kPowerupFolder) + std::string(name));
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

bool GivePlayerPowerup(World& world, const PowerupAsset& asset) {
    GameObject* controller = world.FindWithTag("GameManager");
    GameManager* gm = controller ? controller->GetComponent<GameManager>() : nullptr;
    ShooterController* player = gm ? gm->PlayerShooter() : nullptr;
    // Both lookups are settled before the first change, so a false return leaves the level
    // controller untouched.
    if (!player) return false;
    gm->SetTestPlayerPowerup(true);
    player->SetCurrentPowerup(&asset);
    return true;
}

}  // namespace duel
