#pragma once
// CameraView: the matrices the scene is drawn through. Left-handed like the
// world (GLM's lookAtLH / perspectiveLH, clip depth -1..1), the way
// platform/camera's Camera makes them.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace duel {

class Camera;

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};  // the eye, world space

    // The camera's current pose and projection (its aspect is the Screen's: the
    // front end keeps the Screen at the size it draws to).
    static CameraView FromCamera(const Camera& camera);
    // A camera at `eye` looking at `target` with +y up; field of view vertical, degrees.
    static CameraView LookAt(const glm::vec3& eye, const glm::vec3& target, float fieldOfView,
                             float aspect, float nearPlane = 0.3f, float farPlane = 1000.0f);

    glm::mat4 viewProjection() const { return projection * view; }
    // The camera's axes in world space, from the view matrix.
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;
};

}  // namespace duel
