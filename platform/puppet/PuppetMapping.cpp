// Puppet: the Puppets phase. Targets (the bones' and the held props') are read after the
// animators and aim solvers; the bodies are then shown on the target bones (through
// PuppetService, which gives the bones their animated pose back before the next
// animation).

#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/puppet/JointAngles.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/puppet/PuppetService.h"
#include "platform/rigidbody/Rigidbody.h"

#include <algorithm>

namespace duel {

void Puppet::OnPuppetsPhase(float dt) {
    if (needsStart_) {
        if (!StartBodies()) return;
    } else {
        ReadTargets(dt, false);
    }
    if (mode_ == PuppetMode::Disabled) KeepOnTargets();
    ShowBodies(dt);
}

void Puppet::ReadTargets(float dt, bool resetVelocity) {
    for (std::size_t i = 0; i < muscles_.size(); ++i) {
        const Transform& bone = *muscles_[i]->target;
        Track& t = tracks_[i];
        t.targetPosition = bone.position();
        t.targetRotation = bone.rotation();
        const glm::vec3 com = t.targetPosition + t.targetRotation * t.localCenterOfMass;
        t.targetVelocity =
            resetVelocity || dt <= 0.0f ? glm::vec3(0.0f) : (com - t.targetCenterOfMass) / dt;
        // A target moved by code in one go (a spawn, a snap) is not followed at that speed.
        if (glm::length(t.targetVelocity) > targetJumpSpeed) t.targetVelocity = glm::vec3(0.0f);
        t.targetCenterOfMass = com;
    }
    ReadPropTargets(dt, resetVelocity);
    targetsRead_ = true;
}

void Puppet::ReadPropTargets(float dt, bool resetVelocity) {
    for (std::size_t j = 0; j < mounts_.size() && j < propTracks_.size(); ++j) {
        PropTrack& t = propTracks_[j];
        const PuppetPropMuscle* mount = mounts_[j].Get();
        const PuppetProp* prop = mount ? mount->currentProp() : nullptr;
        Rigidbody* body = prop ? prop->rigidbody() : nullptr;
        // Only a prop fixed on its joint is pinned: a carried (kinematic) one follows anyway.
        if (!body || !mount->attached_ || !mount->joint_ || t.muscle < 0) {
            t.body.Reset();
            continue;
        }
        const PuppetMuscle& holder = *muscles_[static_cast<std::size_t>(t.muscle)];
        const Track& bone = tracks_[static_cast<std::size_t>(t.muscle)];
        // The mount's place on the holding muscle, and the prop's centre of mass on its
        // body: both fixed while it is held, so the target bone carries them.
        const glm::quat holderInv = glm::inverse(holder.transform().rotation());
        const glm::vec3 mountPosition =
            holderInv * (mount->transform().position() - holder.transform().position());
        const glm::quat mountRotation = holderInv * mount->transform().rotation();
        const glm::vec3 localCom =
            glm::inverse(body->rotation()) * (body->worldCenterOfMass() - body->position());
        const glm::vec3 com =
            bone.targetPosition + bone.targetRotation * (mountPosition + mountRotation * localCom);
        const glm::quat rotation = glm::normalize(bone.targetRotation * mountRotation);
        const bool still = resetVelocity || t.body.Get() != body || dt <= 0.0f;
        t.targetVelocity = still ? glm::vec3(0.0f) : (com - t.targetCenterOfMass) / dt;
        t.targetAngularVelocity =
            still ? glm::vec3(0.0f)
                  : RotationVector(rotation * glm::inverse(t.targetRotation)) / dt;
        if (glm::length(t.targetVelocity) > targetJumpSpeed) {
            t.targetVelocity = glm::vec3(0.0f);
            t.targetAngularVelocity = glm::vec3(0.0f);
        }
        t.targetCenterOfMass = com;
        t.targetRotation = rotation;
        t.body = Ref<Rigidbody>(body);
    }
}

void Puppet::ShowBodies(float dt) {
    PuppetService& bones = service();
    if (mode_ == PuppetMode::Active) {
        for (PuppetMuscle* m : muscles_) {
            const Rigidbody& body = *m->rigidbody();
            bones.SetBonePose(*m->target, body.position(), body.rotation());
        }
        return;
    }
    if (mappingWeight_ <= 0.0f) return;  // the animation as it is
    mappingWeight_ = blendTime > 0.0f ? std::max(0.0f, mappingWeight_ - dt / blendTime) : 0.0f;
    const float w = mappingWeight_;
    for (std::size_t i = 0; i < muscles_.size(); ++i) {
        const Track& t = tracks_[i];
        bones.SetBonePose(*muscles_[i]->target, LerpUnclamped(t.targetPosition, t.fromPosition, w),
                          SlerpUnclamped(t.targetRotation, t.fromRotation, w));
    }
}

}  // namespace duel
