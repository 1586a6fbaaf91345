#pragma once
// CameraState: where a camera is, where it looks and how wide it sees. What a
// virtual camera computes each frame and what the camera brain blends and writes
// to the main camera.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace duel {

struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
};

// a at weight 0, b at weight 1 (clamped): positions and fields of view linearly,
// rotations along the shorter arc.
CameraState BlendStates(const CameraState& a, const CameraState& b, float weight);

}  // namespace duel
