#pragma once
// Registers the shooter's types for data:
//   {"type": "ShooterController", "puppet": "@Body", "muzzleFlash": "template:effects/muzzleFlash",
//    "bullet": "template:bullets/bullet", "currentHealth": "var:PlayerHealth",
//    "baseMaxHealth": 100, "basePowerValue": 10, "opposingShooter": "@Enemy",
//    "aimSolver": "@", "aimRotator": "@AimRotator", "head": "@Body/Character/Hips/.../Head", ...}
// with every field the data may set under its own name (the run-time state onShotFired,
// AIShootRoutine, characterData and currentSkinData is the code's own; the fields are
// private, and this function is the class's friend), and the record
//   {"type": "ShooterWholeSkin", "CharacterSkin": "template:...", "Weapon": "asset:...",
//    "Hat": "asset:...", "Bullet": "template:..."}
// (its Dance clip is set by the skin records that carry it).
// Wired events can call: Shoot, SetActive(bool), SetMoving(bool), StopMoving, DoDance(float),
// DoDie, DoHealthStageDefeat, DropWeapon, LoseHeadwear, ResetHeadWear, ResetHealth,
// ResetArmSwing, ResetAnimator(bool), ResetShooter(Transform), Revive(float),
// LookAtShop(Transform), AimInit, SetAiming(bool), SetArmPinWeight, SetIsDummy(bool),
// SetIsFrozen(bool), SetHealthStages(int), SetCooldownTime(float).
//
// Needs the engine's types, the combat effects (RegisterCombatProjectileTypes), the
// game's records (RegisterDataTypes) and the powerups' (RegisterPowerupTypes) registered before
// the assets load.

namespace duel {

class TypeRegistry;
void RegisterShooterTypes(TypeRegistry& registry);

}  // namespace duel
