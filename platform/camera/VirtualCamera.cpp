/*
 * Places a virtual camera once per frame: UpdateState moves it towards its follow goal, turns it
 * towards its look-at point, then stores the pose with shake added in state_. Damping starts from
 * the transform's current pose, so the transform carries the motion from frame to frame. Enabling
 * registers the camera and makes its next update snap.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/Screen.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCameraRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"

namespace duel {

namespace {

// The share of the remaining gap closed in dt when 99% should close in `damping` s.
float DampFactor(float damping, float dt) {
    // Zero damping closes the whole gap even when dt is 0. With damping 1 and dt 0.5 the result is
    // 1 - exp(-2.303), about 0.9; a second such step leaves 1% of the gap.
    if (damping <= 0.0f) return 1.0f;
    if (dt <= 0.0f) return 0.0f;
    constexpr float kLn100 = 4.60517019f;
    return 1.0f - std::exp(-kLn100 * dt / damping);
}

// Refresh moves the group's transform, so this must run before the target's position is read.
TargetGroup* RefreshedGroup(Transform& target) {
    TargetGroup* group = target.gameObject().GetComponent<TargetGroup>();
    if (group) group->Refresh();
    return group;
}

}  // namespace

void VirtualCamera::Prioritize() {
    if (isLive()) stamp_ = world().Get<VirtualCameraRegistry>().Add(*this);
}

void VirtualCamera::OnEnable() {
    stamp_ = world().Get<VirtualCameraRegistry>().Add(*this);
    snap_ = true;
    // Lets a camera that is switched off and on within one frame update again in that frame.
    updatedFrame_ = -1;
}

void VirtualCamera::OnDisable() {
    world().Get<VirtualCameraRegistry>().Remove(*this);
    stamp_ = 0;
}

glm::vec3 VirtualCamera::FollowGoal(Transform& target) const {
    TargetGroup* group = RefreshedGroup(target);
    const glm::vec3 anchor = target.position();
    glm::quat space = IdentityRotation();
    if (followSpace == FollowSpace::Target) {
        space = target.rotation();
    } else if (followSpace == FollowSpace::TargetYaw) {
        const glm::vec3 f = Forward(target.rotation());
        // A target facing straight up or down has no heading, so the identity rotation stays in
        // use.
        if (f.x * f.x + f.z * f.z > 1e-12f)
            space = AngleAxis(std::atan2(f.x, f.z) * kRad2Deg, kWorldUp);
    }
    glm::vec3 offset = space * followOffset;
    if (group && groupFraming.enabled && !group->isEmpty()) {
        const float tanHalf = std::tan(0.5f * fieldOfView * kDeg2Rad) *
                              std::min(1.0f, world().Get<Screen>().aspect());
        const float size = std::max(groupFraming.framingSize, 0.01f);
        // The smaller screen dimension limits the fit. At 60 degrees on a 1080 x 1920 screen
        // tanHalf is about 0.325, so radius 2 with framingSize 0.8 gives a distance of about 7.7
        // before clamping.
        const float distance = Clamp(group->boundingRadius() / (size * tanHalf),
                                     groupFraming.minimumDistance, groupFraming.maximumDistance);
        glm::vec3 direction = NormalizedOrZero(offset);
        if (direction == glm::vec3(0.0f)) direction = -Forward(space);
        offset = direction * distance;
    }
    return anchor + offset;
}

void VirtualCamera::UpdateState(float dt) {
    const std::int64_t frame = world().time().frameCount();
    if (frame == updatedFrame_) return;
    updatedFrame_ = frame;

    Transform& self = transform();
    glm::vec3 position = self.position();
    glm::quat rotation = self.rotation();
    bool placed = false;

    if (Transform* target = follow.Get()) {
        const glm::vec3 goal = FollowGoal(*target);
        position = snap_ ? goal : Lerp(position, goal, DampFactor(followDamping, dt));
        placed = true;
    }
    if (Transform* target = lookAt.Get()) {
        if (target != follow.Get()) RefreshedGroup(*target);
        // Measured from the position just computed, not the transform's old one, so the aim fits
        // where the camera will stand.
        const glm::vec3 toPoint = target->position() + lookAtOffset - position;
        if (glm::dot(toPoint, toPoint) > 1e-12f) {
            const glm::quat goal = LookRotation(toPoint, kWorldUp);
            rotation = snap_ ? goal : Slerp(rotation, goal, DampFactor(lookAtDamping, dt));
        }
        placed = true;
    }
    if (placed) self.SetPositionAndRotation(position, rotation);
    snap_ = false;

    noise.Advance(dt);
    // Shake goes into state_ only. Written to the transform, it would become the start of the next
    // frame's damping and feed back into the motion.
    state_.position = position;
    state_.rotation = rotation;
    state_.fieldOfView = fieldOfView;
    noise.Apply(state_.position, state_.rotation);
}

}  // namespace duel
