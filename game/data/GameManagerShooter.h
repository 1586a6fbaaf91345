#pragma once
// GameManagerShooter: a duel shooter as the level controller drives it.
//
// The level controller holds its shooters (the player's, the main enemy and the
// extra enemies) through this base, so that the flow of a level does not depend on
// how a shooter aims, fires and falls. The combat module's ShooterController derives
// from it; its operations of the same names and signatures implement these.
// Tests drive the level controller with small stand-ins.
//
// Units as the shooter's: positions in world units, times in seconds of game time.

#include <functional>
#include <optional>

#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/graphics/ShaderKind.h"
#include "platform/math/Color.h"

namespace duel {

struct CharacterData;
struct HeadwearAsset;
struct PowerupAsset;
struct WeaponAsset;

class GameManagerShooter : public Component {
  public:
    // Takes part in the fight (or not); `shoot` fires at once when activated.
    virtual void SetActive(bool value, bool shoot) = 0;
    // Back to full health, standing at `spawn` (null: where it is).
    virtual void ResetShooter(Transform* spawn) = 0;
    virtual void ResetHealth() = 0;
    // Health := `health`, or the maximum when that is smaller; alive again.
    virtual void Revive(float health) = 0;
    virtual void ResetArmSwing() = 0;
    virtual void ResetAnimator(bool rebind) = 0;
    // Maximum health (whole points) and base damage.
    virtual void SetStats(float maxHealth, float baseDamage) = 0;
    virtual void SetMoving(bool value) = 0;
    virtual void LookAtOpponent(bool look, bool shoot, bool setActive) = 0;
    virtual void LookAtOpponentInstant(bool look, bool shoot) = 0;
    // Dances after `delay` seconds of game time.
    virtual void DoDance(float delay) = 0;
    // The health rounded to the nearest integer (halves to even).
    virtual int CurrentHealth() const = 0;
    // Null clears the powerup.
    virtual void SetCurrentPowerup(const PowerupAsset* asset) = 0;
    virtual bool IsDummy() const = 0;
    virtual void SetIsDummy(bool value) = 0;
    // `replacementShader` empty: the materials are left alone.
    virtual void SetWeapon(const WeaponAsset* newWeapon,
                           std::optional<ShaderKind> replacementShader, Color toonyColor,
                           bool flash) = 0;
    // Null: nothing happens.
    virtual void SetSkin(const CharacterData* character) = 0;
    virtual void SetHeadwear(const HeadwearAsset* newHeadwear, bool matchMaterial) = 0;
    // The spawn point of the last reset (the encounter's point on the encounter path).
    virtual Transform* CachedSpawnPoint() const = 0;

    // ---- What the tutorial and the slow motion ask -------------------------------------
    // The defaults answer as a shooter without those parts: it never stumbles, has no
    // weapon to point and never reports a shot, so the tutorial's swing and the slow
    // motion's checks simply find nothing to wait for.

    // Reeling from a hit: such a shooter stays out of the fight when a slow motion ends.
    virtual bool Stumbling() const { return false; }
    // Whether it may fire now (the shot cooldown's flag).
    virtual void SetCanShoot(bool /*value*/) {}
    // Calls `listener` after every shot it fires, until the connection goes; an
    // unconnected Connection for a shooter that cannot report its shots.
    virtual Connection OnShotFired(std::function<void()> /*listener*/) { return {}; }
    // The weapon it holds (the prop in its hand); null without one.
    virtual Transform* WeaponPropTransform() const { return nullptr; }
    // The scene object of the first opponent of the damaging thing (a bullet) on
    // `shot`; null when it carries none, its opponents are empty, or this shooter
    // cannot tell.
    virtual GameObject* FirstOpponentOfShot(GameObject& /*shot*/) const { return nullptr; }
};

}  // namespace duel
