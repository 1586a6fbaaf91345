#pragma once
// One bone's pose as a clip gives it: a rotation and a position offset away from
// the bone's rest pose (identity and zero at rest). Plain value.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace duel {

struct BonePose {
    glm::quat rotation{1.f, 0.f, 0.f,
                       0.f};  // applied after the rest rotation, in the bone's rest frame
    glm::vec3 position{0.f};  // added to the rest local position, in parent space (units)
};

}  // namespace duel
