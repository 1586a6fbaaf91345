#pragma once
// Registers the physics components and records with the loader, so that scenes and
// templates can carry them:
//   {"type": "Rigidbody", "mass": 2, "isKinematic": true, "useGravity": false,
//    "drag": 0, "angularDrag": 0.05, "constraints": ["FreezeRotationX", "FreezeRotationZ"],
//    "detectCollisions": true, "contactResponse": true, "velocity": [0, 0, 0],
//    "angularVelocity": [0, 0, 0]}
//   {"type": "SphereCollider", "isTrigger": false, "center": [0, 0, 0], "radius": 0.5}
//   {"type": "CapsuleCollider", "center": [0, 1, 0], "radius": 0.1, "height": 2, "direction": 1}
//   {"type": "BoxCollider", "center": [0, 0, 0], "size": [1, 1, 1]}
// "Collider" is the abstract base (for references to any shape); "PhysicsLayerTable"
// (with "PhysicsLayerPair") the data asset of PhysicsLayerTable.h,
// "PhysicsSettings" (with "SleepSettings") that of PhysicsSettings.h.
// Wired events can call Rigidbody.SetKinematic/SetUseGravity/SetDetectCollisions/SetMass
// and Collider.SetTrigger. "constraints" takes one flag name ("FreezeRotation", "FreezeAll", ...),
// an array of them, or the flags' integer value.

namespace duel {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace duel
