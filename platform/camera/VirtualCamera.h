#pragma once
// VirtualCamera: one way of looking at the scene, which the camera brain may show.
//
// A virtual camera is live while its object is active in the hierarchy and the
// component is enabled (switching cameras is switching their objects on and off).
// The brain shows the live camera with the highest priority; among equals, the one
// that went live most recently (Prioritize() counts as going live again).
//
// Every frame the brain has it compute its state:
// - Body: with a follow target, the camera sits at the target's position plus
//   followOffset, the offset taken in the world's axes, in the target's axes turned
//   only about the vertical (TargetYaw), or in the target's full axes (Target).
//   When the follow target carries a TargetGroup and group framing is on, the
//   camera keeps the offset's direction but sets its distance so that the group's
//   bounding radius, measured at the group centre's depth, spans `framingSize` of
//   the half-screen on the narrower side (the distance kept between the minimum
//   and maximum). Without a follow target it stays where its transform is.
// - Aim: with a look-at target, it turns to look at the target's position plus
//   lookAtOffset (world axes), world up kept up. Without one it keeps its
//   transform's rotation.
// - Damping (seconds, 0 = none) is the time to close 99% of the gap to the goal;
//   a camera that has just gone live jumps straight to its goal.
// - The placed pose (without noise) is written to the camera's own transform; the
//   noise (CameraNoise) is added on top in the state the brain sees.
// Time is the brain's clock (real time unless the brain says otherwise).

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/camera/CameraNoise.h"
#include "platform/camera/CameraState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class Transform;

class VirtualCamera : public Component {
  public:
    enum class FollowSpace { World, TargetYaw, Target };

    struct GroupFraming {
        bool enabled = true;
        float framingSize = 0.8f;        // part of the screen's narrower side the group fills
        float minimumDistance = 1.0f;    // world units
        float maximumDistance = 100.0f;  // world units
    };

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
    FollowSpace followSpace = FollowSpace::World;
    float followDamping = 0.0f;  // seconds
    glm::vec3 lookAtOffset{0.0f};
    float lookAtDamping = 0.0f;  // seconds
    float fieldOfView = 60.0f;   // vertical, degrees
    GroupFraming groupFraming;
    CameraNoise noise;

    bool isLive() const { return isActiveAndEnabled(); }
    // Orders the camera before every other live camera of the same priority.
    void Prioritize();
    // Larger for later activations; 0 while not live.
    std::uint64_t activationStamp() const { return stamp_; }

    // Places the camera for this frame, dt seconds after the last time. Called by the
    // brain; a second call in the same frame does nothing.
    void UpdateState(float dt);
    // The pose of the last update, noise included.
    const CameraState& state() const { return state_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    glm::vec3 FollowGoal(Transform& target) const;

    CameraState state_;
    std::uint64_t stamp_ = 0;
    std::int64_t updatedFrame_ = -1;
    bool snap_ = true;
};

}  // namespace duel
