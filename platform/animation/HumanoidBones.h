#pragma once
// The humanoid skeleton's bone names. Bodies name their bone objects exactly so, and
// the humanoid clips key these names.
//
// The humanoid is about 1.8 units tall, stands on y = 0 and faces +z (+x is its
// right). With every bone at its rest rotation (identity) it stands upright with
// the arms hanging at its sides; clips rotate bones away from that rest pose (see
// AnimationClip.h), so, for example, -90 about x swings a hanging arm forward,
// +x on the spine bows forward and +x on a lower leg bends the knee. The rest
// offsets of the bones are data: assets/animations/humanoid/humanoid.skeleton.json.
//
// Hierarchy: Hips -> Spine -> Chest -> Neck -> Head; Chest -> {Left,Right}UpperArm
// -> LowerArm -> Hand; Hips -> {Left,Right}UpperLeg -> LowerLeg -> Foot.

#include <array>
#include <string_view>

namespace duel {

inline constexpr std::array<std::string_view, 17> kHumanoidBones = {
    "Hips",         "Spine",    "Chest",         "Neck",          "Head",      "LeftUpperArm",
    "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot",
};

bool IsHumanoidBone(std::string_view name);

}  // namespace duel
