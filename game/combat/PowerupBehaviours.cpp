/*
 * Builds powerup behaviours on demand and caches them by the asset's address, so all shooters
 * given the same asset work with one shared component.
 */
#include "game/combat/PowerupBehaviours.h"

#include "game/combat/ShooterPowerup.h"
#include "game/data/PowerupAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/base/Log.h"

namespace duel {

ShooterPowerup* PowerupBehaviours::Get(const PowerupAsset& asset) {
    // operator[] adds an empty entry for an asset not seen before, and a Ref whose component is
    // gone also reads null. Both cases fall through to a build. A failed build stores nothing, so
    // the next call tries again.
    if (ShooterPowerup* known = made_[&asset].Get()) return known;
    if (!asset.representationTemplate) return nullptr;
    AssetDatabase* assets = world_.TryGet<AssetDatabase>();
    if (!assets || !assets->loaded()) return nullptr;
    // If the root object has been destroyed, a new one is made, in the existing scene when that is
    // still there.
    if (!holder_) {
        // A scene of its own: the behaviours must outlive the backdrop scenes that come and go.
        Scene* scene = world_.scenes().GetSceneByName("Powerups");
        if (!scene) scene = &world_.scenes().CreateScene("Powerups");
        holder_ = world_.CreateGameObject("Powerups", *scene);
    }
    GameObject* made = assets->Instantiate(asset.representationTemplate, &holder_->transform());
    ShooterPowerup* behaviour = made ? made->GetComponentInChildren<ShooterPowerup>(true) : nullptr;
    if (!behaviour) {
        log::Warning("Powerup template '{}' holds no ShooterPowerup",
                     asset.representationTemplate.id());
        world_.Destroy(made);
        return nullptr;
    }
    made_[&asset] = behaviour;
    return behaviour;
}

ShooterPowerup* PowerupAsset::RepresentationTemplate(World& world) const {
    return world.Get<PowerupBehaviours>().Get(*this);
}

}  // namespace duel
