#pragma once
// Registers the puppet components with the loader, so that body and prop templates can
// carry them (the physics components come from RegisterPhysicsTypes, the Animator from
// the animation module's registration):
//   {"type": "Puppet", "targetRoot": "@Character", "mode": "Active", "state": "Alive",
//    "blendTime": 0.1, "pinWeight": 1, "muscleWeight": 1, "muscleSpring": 40,
//    "muscleSpeed": 15, "muscleDamping": 0.5, "pinPow": 4, "pinDistanceFalloff": 5,
//    "targetJumpSpeed": 20, "deadPinWeight": 0, "deadMuscleWeight": 0.01, "deadMuscleDamper": 0.3}
//   {"type": "PuppetMuscle", "target": "@Character/Hips/Spine", "parent": "@PuppetRig/Hips",
//    "group": "Spine", "pinWeight": 1, "muscleWeight": 1, "muscleDamper": 1,
//    "angularLowerLimit": [-30, -30, -20], "angularUpperLimit": [40, 30, 20],
//    "rotationOrder": "XYZ"}
//   {"type": "PuppetPropMuscle", "currentProp": "@..."}   (mount: the object's local pose)
//   {"type": "PuppetProp", "meshRoot": "@MeshRoot"}
//   {"type": "AimSolver", "aimTransform": "@...", "target": "@...", "targetPosition": [0, 0, 0],
//    "axis": [0, 0, 1], "positionWeight": 1, "iterations": 10, "tolerance": 0,
//    "bones": [{"transform": "@...", "weight": 1}], "root": "@..."}
//   {"type": "CharacterPuppet", "meshRenderer": null, "puppetRig": "@PuppetRig",
//    "animator": "@Character", "armJoints": ["@PuppetRig/RightUpperArm", ...],
//    "leftArmJoints": [...], "headPropMuscle": "@PuppetRig/Head/HeadProp",
//    "rightHandPropMuscle": "@...", "leftHandPropMuscle": "@..."}
// Enums: "MuscleGroup" (Hips, Spine, Head, Arm, Hand, Leg, Foot, Prop), "PuppetMode"
// (Active, Kinematic, Disabled), "PuppetState" (Alive, Dead), "JointRotationOrder"
// (XYZ, XZY, YXZ, YZX, ZXY, ZYX); the record "AimBone".
// Methods for wired events: Puppet.SetBlendTime(float),
// PuppetPropMuscle.ClearProp(), AimSolver.SetPositionWeight(float).

namespace duel {

class TypeRegistry;

void RegisterPuppetTypes(TypeRegistry& registry);

}  // namespace duel
