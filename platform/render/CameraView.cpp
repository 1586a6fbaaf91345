/*
 * Builds the view and projection matrices with the eye position, either copied from a Camera or
 * computed from a look-at pose, and reads the camera's world axes back out of the view matrix.
 */
#include "platform/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"

namespace duel {

CameraView CameraView::FromCamera(const Camera& camera) {
    return {camera.viewMatrix(), camera.projectionMatrix(), camera.transform().position()};
}

CameraView CameraView::LookAt(const glm::vec3& eye, const glm::vec3& target, float fieldOfView,
                              float aspect, float nearPlane, float farPlane) {
    // GLM wants radians, so the degrees are converted here. The direction to the target must not
    // be zero or vertical, as the fixed +y then gives no sideways axis.
    return {glm::lookAtLH(eye, target, glm::vec3(0.0f, 1.0f, 0.0f)),
            glm::perspectiveLH(glm::radians(fieldOfView), aspect, nearPlane, farPlane), eye};
}

// The view matrix's rows are the camera's axes in world space.
glm::vec3 CameraView::right() const {
    // GLM indexes the column first, so a fixed second index walks along a row.
    return {view[0][0], view[1][0], view[2][0]};
}
glm::vec3 CameraView::up() const {
    return {view[0][1], view[1][1], view[2][1]};
}
glm::vec3 CameraView::forward() const {
    return {view[0][2], view[1][2], view[2][2]};
}

}  // namespace duel
