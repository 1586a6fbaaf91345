/*
 * Turns the transform's pose, the Screen's size and the lens fields into matrices, rays and screen
 * coordinates. Nothing is cached, so each call uses the values of that moment.
 * CameraSpaceDirection is the step shared by ScreenPointToRay and ScreenToWorldPoint;
 * WorldToScreenPoint runs the same arithmetic the other way.
 */
#include "platform/camera/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include <cmath>

#include "platform/camera/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"

namespace duel {

Camera* Camera::main(World& world) {
    for (GameObject* go : world.FindGameObjectsWithTag("MainCamera")) {
        // Goes through the object's cameras in turn, so a disabled one listed first does not hide
        // an enabled one.
        std::vector<Camera*> cameras;
        go->GetComponents(cameras);
        for (Camera* c : cameras) {
            if (c->isActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

float Camera::aspect() const {
    return world().Get<Screen>().aspect();
}
float Camera::pixelWidth() const {
    return static_cast<float>(world().Get<Screen>().width());
}
float Camera::pixelHeight() const {
    return static_cast<float>(world().Get<Screen>().height());
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.position();
    const glm::quat rotation = t.rotation();
    return glm::lookAtLH(eye, eye + Forward(rotation), Up(rotation));
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH(fieldOfView * kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::CameraSpaceDirection(const glm::vec2& screenPosition) const {
    // Straight from the frustum's shape rather than inverting the projection: exact
    // for the centre ray and free of the far plane's precision loss.
    const float tanHalf = std::tan(0.5f * fieldOfView * kDeg2Rad);
    // Maps 0..width to -1..1: on a 1080 pixel wide screen x = 810 gives 0.5.
    const float ndcX = 2.0f * screenPosition.x / pixelWidth() - 1.0f;
    const float ndcY = 2.0f * screenPosition.y / pixelHeight() - 1.0f;
    return {ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPosition) const {
    const Transform& t = transform();
    const glm::quat rotation = t.rotation();
    const glm::vec3 local = CameraSpaceDirection(screenPosition);
    Ray ray;
    // local has z = 1, so scaling it by nearClipPlane lands on the flat near plane; normalising it
    // first would leave off-centre origins short of the plane.
    ray.origin = t.position() + rotation * (local * nearClipPlane);
    ray.direction = glm::normalize(rotation * local);
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPosition) const {
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (worldPosition - t.position());
    const float tanHalf = std::tan(0.5f * fieldOfView * kDeg2Rad);
    // A point in the camera's own plane has no screen position; keep it finite.
    const float depth = std::abs(local.z) < 1e-7f ? std::copysign(1e-7f, local.z) : local.z;
    // Dividing by the signed depth mirrors points behind the camera. With a 90 degree field of
    // view, y = 5 at depth 10 gives ndcY 0.5, which is pixel 1440 of 1920.
    const float ndcX = local.x / (depth * tanHalf * aspect());
    const float ndcY = local.y / (depth * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * pixelWidth(), (ndcY + 1.0f) * 0.5f * pixelHeight(), local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPosition) const {
    const Transform& t = transform();
    // z is depth along the forward axis, not distance along the ray; at z = 0 the result is the
    // camera's position.
    const glm::vec3 local = CameraSpaceDirection(glm::vec2(screenPosition)) * screenPosition.z;
    return t.position() + t.rotation() * local;
}

}  // namespace duel
