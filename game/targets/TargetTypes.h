#pragma once
// Registers the shootable targets, explosions and drops for the asset layer:
//   {"type": "ShootableTargetController", "startingHealth": 30, "damagePerHit": 10,
//    "forcePerHit": 2, "impact": "template:effects/bulletImpact",
//    "impactOnDestroy": "template:targets/glassShards", "dropItem": "template:targets/coin",
//    "onlyTarget": false, "destroy": true, "currentEnemy": "var:CurrentEnemy",
//    "shootableTargetName": "Bottles", "onDestroyEvent": [...wired calls]}
//   {"type": "MultiShootableTargetController", "currentEnemy": "var:CurrentEnemy",
//    "shootableTargetName": "Bottle Row"}
//   {"type": "ExplosionController", "explosionRadius": 3, "explosionForce": 12}
//   {"type": "DestroyedChunksController", "chunks": ["@Shard0", "@Shard1"]}
//   {"type": "MultiRigidBodyController", "rigidBodies": ["@A", "@B"]}
//   {"type": "CurrencyDropItem", "rigidBody": "@", "boxCollider": "@", "cashValue": 5,
//    "reward": "var:EndOfLevelRewardAmount"}
//   {"type": "PoolSpawnHandler", "onSpawned": [...wired calls]}
//   {"type": "RopeController", "ropePin": "@Anchor"}, {"type": "RopePin", "hanging": ["@Sign"]}
//   {"type": "ChangeChanceAlongAxis", "axis": 2, "lower": 0, "lowerType": "rock",
//    "upper": 50, "upperType": "tree"}
// Fields take the members' names (the damaging interface's `Shooter`, `Opponents` and
// `DamageMultiplier` are "shooter", "opponents" and "damageMultiplier"). Wired calls:
// ShootableTargetController.Despawn/TransferOwnership/ReceiveOwnership,
// ExplosionController.Explode (with a target, or none), DestroyedChunksController.Init,
// MultiRigidBodyController.SetKinematic, CurrencyDropItem.Reinitialize/Collect,
// PoolSpawnHandler.Spawned.

namespace duel {

class TypeRegistry;

void RegisterTargetTypes(TypeRegistry& registry);

}  // namespace duel
