#pragma once
// PowerupBehaviours: the behaviour components of the powerup assets in one World (a
// World service; see PowerupAsset::RepresentationTemplate). Each asset's template is
// made once, under the root object "Powerups" of a scene of that name, and its first
// ShooterPowerup is handed out from then on; a component destroyed since is made again.

#include <unordered_map>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace duel {

class ShooterPowerup;
struct PowerupAsset;

class PowerupBehaviours : public WorldService {
  public:
    explicit PowerupBehaviours(World& world) : world_(world) {}

    // Null when the asset has no template, the template holds no ShooterPowerup, or the
    // World has no loaded AssetDatabase.
    ShooterPowerup* Get(const PowerupAsset& asset);

  private:
    World& world_;
    Ref<GameObject> holder_;
    std::unordered_map<const PowerupAsset*, Ref<ShooterPowerup>> made_;
};

}  // namespace duel
