#pragma once
// ShooterWholeSkin: what a whole-character skin puts on a shooter's body: the body
// template (with its own CharacterPuppet), the weapon and hat it comes with, the bullet
// its wearer fires and the dance clip that replaces the body's dance. The skin records
// of the skin screens carry these; the shooter reads only this part (SetWholeSkin, and
// Shoot for the player's bullet).

#include "platform/animation/AnimationClip.h"
#include "platform/assets/TemplateRef.h"

namespace duel {

struct HeadwearAsset;
struct WeaponAsset;

struct ShooterWholeSkin {
    TemplateRef CharacterSkin;  // the body
    const WeaponAsset* Weapon = nullptr;
    const HeadwearAsset* Hat = nullptr;
    TemplateRef Bullet;      // the player's bullet while worn; empty: the shooter's own
    AnimationClipPtr Dance;  // replaces the clip named like originalDanceAnimation
};

}  // namespace duel
