#pragma once
// The joint angles of a six-degree-of-freedom joint (JointSettings) for a relative
// rotation, as the physics world measures them, so that motor targets and limits can be
// given for a pose.
//
// `rel` is the jointed body's joint frame seen from the connected frame
// (inverse(connectedFrame) * bodyFrame). The world reports, for the rotation order with
// axes (a, b, c), the angles with inverse(rel) = R_a(angle_a) * R_b(angle_b) * R_c(angle_c):
// a body turned by +t about x from its parent reads -t about x. The muscles speak of the
// body's own turn instead (BodyTurnLimits converts their limits).

#include "platform/physics/JointSettings.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace duel {

// Angles in radians, indexed by axis (x, y, z), whatever the order. The middle axis of
// the order is read in [-pi/2, pi/2].
glm::vec3 JointAnglesOf(const glm::quat& rel, JointSettings::RotationOrder order);

// The world's angular limits for limits given as the body's own turn from its parent
// (radians; lower > upper on an axis leaves it free).
void BodyTurnLimits(const glm::vec3& lower, const glm::vec3& upper, glm::vec3& jointLower,
                    glm::vec3& jointUpper);

// The rotation as a vector: along its axis, as long as its angle in radians (the short
// way round, 0..pi).
glm::vec3 RotationVector(const glm::quat& q);

}  // namespace duel
