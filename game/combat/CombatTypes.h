#pragma once
// Registers the combat module's projectile components for the asset layer, so that
// templates can carry them:
//   {"type": "BulletController", "bulletImpact": "template:effects/impact",
//    "bulletTrail": "template:effects/trail", "rb": "@", "attachables": []}
//   {"type": "RicochetBulletController", "maxRicochets": 4, ...the bullet's fields}
//   {"type": "TrajectoryLineController", "lineRenderer": "@", "originTransform": "@Muzzle",
//    "lineWidth": 0.067}
//   {"type": "WeaponRepresentation", "flashHandler": [...wired calls]}
//   {"type": "HeadwearRepresentation"}
//   {"type": "despawnMe", "deathtimer": 1.5, "despawnTimer": 0, "Anim": null}
//   {"type": "NeedleShotFragmentController"}
//   {"type": "NeedleShotFragmentSpawner", "spawnTemplate": "template:effects/needleDrop"}
// Fields take the C++ members' names; wired events can call BulletController.Init and
// Despawn, TrajectoryLineController.Show/Hide/Blink, WeaponRepresentation.Flash,
// despawnMe.ResetTimer/Despawn and NeedleShotFragmentSpawner.Spawn.
//
// The engine's physics and graphics types (Rigidbody, colliders, ParticleSystem,
// LineRenderer, ...) are registered by their own modules.

namespace duel {

class TypeRegistry;

void RegisterCombatProjectileTypes(TypeRegistry& registry);

}  // namespace duel
