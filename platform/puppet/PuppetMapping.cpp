// Puppet: the Puppets phase. Targets are read after the animators and aim solvers; the
// bodies are then shown on the target bones (through PuppetService, which gives the bones
// their animated pose back before the next animation).

#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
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
        t.targetVelocity = resetVelocity || dt <= 0.0f ? glm::vec3(0.0f) : (com - t.targetCenterOfMass) / dt;
        // A target moved by code in one go (a spawn, a snap) is not followed at that speed.
        if (glm::length(t.targetVelocity) > targetJumpSpeed) t.targetVelocity = glm::vec3(0.0f);
        t.targetCenterOfMass = com;
    }
    targetsRead_ = true;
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
