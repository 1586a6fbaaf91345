#pragma once
// The plain record a six-degree-of-freedom joint is made from: the joint of an active
// ragdoll (a body held to its parent body, or to the world, with angular limits, servo
// motors and springs).
//
// The joint has a frame on each side. Its six axes (linear x, y, z, then angular x, y, z)
// are the axes of the connected side's frame; the angles measure how far the body's
// frame is turned from the connected frame, decomposed in `rotationOrder`. With the
// default order XYZ the middle (y) angle must stay within [-pi/2, pi/2]; choose an
// order that puts the free axis outside the middle.

#include "platform/physics/JointDrive.h"
#include "platform/physics/PhysicsHandle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace duel {

struct JointSettings {
    enum class RotationOrder { XYZ, XZY, YXZ, YZX, ZXY, ZYX };

    BodyHandle body;           // the jointed body (a ragdoll's child bone)
    BodyHandle connectedBody;  // its parent; null: the joint holds the body to the world
    // The joint frame in the body's frame (relative to the body's origin).
    glm::vec3 anchor{0.0f};
    glm::quat axes{1.0f, 0.0f, 0.0f, 0.0f};
    // The joint frame in the connected body's frame, or in world space without one.
    glm::vec3 connectedAnchor{0.0f};
    glm::quat connectedAxes{1.0f, 0.0f, 0.0f, 0.0f};
    RotationOrder rotationOrder = RotationOrder::XYZ;

    // Per axis: lower == upper locks it, lower > upper frees it, otherwise a range.
    glm::vec3 linearLowerLimit{0.0f};
    glm::vec3 linearUpperLimit{0.0f};
    glm::vec3 angularLowerLimit{0.0f};  // radians
    glm::vec3 angularUpperLimit{0.0f};

    // Index 0..2: linear x, y, z; 3..5: angular x, y, z.
    std::array<JointDrive, 6> drives{};

    bool enableCollision = false;  // whether the two jointed bodies may touch each other
    std::uint64_t userValue = 0;
};

}  // namespace duel
