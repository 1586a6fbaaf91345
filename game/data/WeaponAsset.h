#pragma once
// WeaponAsset: one weapon: its icon, the sound it fires with and the model made in
// a shooter's hand. WeaponUpgradeData: the weapons in the order power unlocks them.

#include <string>
#include <vector>

#include "platform/assets/TemplateRef.h"

namespace duel {

struct Sprite;

struct WeaponAsset {
    const Sprite* weaponIcon = nullptr;
    std::string shootSfx = "Revolver_Shoot";
    TemplateRef representationTemplate;  // a model with a WeaponRepresentation

    const Sprite* WeaponIcon() const { return weaponIcon; }
    const std::string& ShootSfx() const { return shootSfx; }
    TemplateRef RepresentationTemplate() const { return representationTemplate; }
};

struct WeaponUpgradeData {
    std::vector<const WeaponAsset*> weapons;
    int upgradesBetweenWeaponChange = 1;  // power levels that share one weapon
};

}  // namespace duel
