#pragma once
// Camera: the view the game is seen through (a perspective camera on its object's
// transform). The main camera is the live Camera on an object tagged "MainCamera";
// a CameraBrain on that object drives its pose and field of view from the virtual
// cameras.
//
// Conventions:
// - View space is left-handed as the world is: +x right, +y up, +z forward. The
//   matrices are GLM's lookAtLH and perspectiveLH (clip depth -1..1, OpenGL style).
// - Screen positions are pixels on the Screen (platform/camera/Screen.h) with the
//   origin at the bottom-left corner and y up, as in the engine the game was written
//   for. (0, 0) is the bottom-left corner of the bottom-left pixel; the centre of
//   the screen is (width / 2, height / 2).
// - The field of view is vertical, in degrees; the aspect ratio is the Screen's.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/camera/Ray.h"
#include "platform/core/Component.h"

namespace duel {

class World;

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;     // vertical, degrees
    float nearClipPlane = 0.3f;    // world units
    float farClipPlane = 1000.0f;  // world units

    // The first live Camera on an object tagged "MainCamera", or null.
    static Camera* main(World& world);

    float aspect() const;  // width / height of the Screen
    float pixelWidth() const;
    float pixelHeight() const;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    // The ray from the near plane through the screen point (pixels, origin bottom-
    // left; a z component is ignored). Its direction has unit length. The screen
    // centre gives the camera's forward direction.
    Ray ScreenPointToRay(const glm::vec2& screenPosition) const;
    Ray ScreenPointToRay(const glm::vec3& screenPosition) const {
        return ScreenPointToRay(glm::vec2(screenPosition));
    }

    // A world point on screen: x, y in pixels (origin bottom-left), z the distance in
    // front of the camera along its forward axis (negative behind it, where x and y
    // are mirrored as the projection makes them).
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPosition) const;
    // The inverse: the world point under the screen point at depth z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPosition) const;

  private:
    // The direction in camera space (z = 1) through a screen point.
    glm::vec3 CameraSpaceDirection(const glm::vec2& screenPosition) const;
};

}  // namespace duel
