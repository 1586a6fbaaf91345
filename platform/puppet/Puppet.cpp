// Puppet: life cycle, mode and state, look-ups and teleport. The fixed-step drive is in
// PuppetDrive.cpp, reading targets and showing the bodies in PuppetMapping.cpp.

#include "platform/puppet/Puppet.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/puppet/PuppetService.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"

#include <algorithm>
#include <functional>

namespace duel {

namespace {

// Counts the transform itself: null gives 0, a transform without a parent 1, its child 2.
int DepthOf(const Transform* t) {
    int depth = 0;
    for (; t; t = t->parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsService& Puppet::physics() const {
    return world().Get<PhysicsService>();
}
PuppetService& Puppet::service() const {
    return world().Get<PuppetService>();
}

void Puppet::Awake() {
    CollectMuscles();
}

// Runs once, from Awake or the first OnEnable, whichever comes first. Muscles added under the
// object later are not picked up, and carried masses keep the values summed here.
void Puppet::CollectMuscles() {
    if (collected_) return;
    collected_ = true;
    std::vector<PuppetMuscle*> found = gameObject().GetComponentsInChildren<PuppetMuscle>(true);
    std::vector<PuppetMuscle*> usable;
    for (PuppetMuscle* m : found) {
        if (!m->target || !m->rigidbody()) {
            log::Warning("Puppet '{}': muscle '{}' has no {}; it is left out", gameObject().name(),
                         m->gameObject().name(), m->target ? "Rigidbody" : "target bone");
            continue;
        }
        usable.push_back(m);
    }
    // Parents before children (by the depth of their bones), so that poses can be
    // written down the skeleton; equal depths keep the hierarchy order.
    std::stable_sort(usable.begin(), usable.end(),
                     [](const PuppetMuscle* a, const PuppetMuscle* b) {
                         return DepthOf(a->target.Get()) < DepthOf(b->target.Get());
                     });
    // From here on muscles_ and tracks_ are parallel: index i names the same muscle in both, so
    // neither may be reordered or resized alone.
    muscles_ = usable;
    tracks_.assign(muscles_.size(), Track{});
    for (std::size_t i = 0; i < muscles_.size(); ++i) {
        PuppetMuscle& m = *muscles_[i];
        m.puppet_ = Ref<Puppet>(this);
        Track& track = tracks_[i];
        if (PuppetMuscle* parent = m.parent.Get()) {
            track.parent = IndexOf(parent);
            // A parent's index must be smaller than its child's, because loops over the tracks
            // rely on meeting the parent first. IndexOf gives -1 for a parent that was left out
            // above or belongs to another puppet.
            if (track.parent < 0 || static_cast<std::size_t>(track.parent) >= i) {
                log::Warning(
                    "Puppet '{}': the parent of muscle '{}' is not one of its muscles above it; "
                    "it is held to the world",
                    gameObject().name(), m.gameObject().name());
                track.parent = -1;
            }
        }
    }
    // The skeleton as built is the rest pose of the joints; the muscles start on it.
    for (std::size_t i = 0; i < muscles_.size(); ++i) {
        PuppetMuscle& m = *muscles_[i];
        Track& track = tracks_[i];
        const Transform& bone = *m.target;
        // The child's pose is expressed in the parent bone's frame. With an unturned parent at (0,
        // 1, 0) and the child at (0, 1.5, 0), restPosition is (0, 0.5, 0). A muscle without a
        // parent keeps the default zero and identity.
        if (track.parent >= 0) {
            const Transform& parentBone = *muscles_[static_cast<std::size_t>(track.parent)]->target;
            const glm::quat inv = glm::inverse(parentBone.rotation());
            track.restRotation = glm::normalize(inv * bone.rotation());
            track.restPosition = inv * (bone.position() - parentBone.position());
        }
        m.transform().SetPositionAndRotation(bone.position(), bone.rotation());
    }
    mounts_.clear();
    propTracks_.clear();
    for (PuppetPropMuscle* mount : gameObject().GetComponentsInChildren<PuppetPropMuscle>(true)) {
        mounts_.emplace_back(mount);
        PropTrack track;
        // Stays -1 when the mount's muscle is not among the usable ones. The push keeps
        // propTracks_ parallel to mounts_.
        track.muscle = IndexOf(mount->muscle());
        propTracks_.push_back(track);
    }
    // Each muscle carries its own mass and that of the muscles below it.
    for (std::size_t i = muscles_.size(); i-- > 0;) {
        tracks_[i].carriedMass += muscles_[i]->rigidbody()->mass();
        if (tracks_[i].parent >= 0)
            tracks_[static_cast<std::size_t>(tracks_[i].parent)].carriedMass +=
                tracks_[i].carriedMass;
    }
}

// Only marks the bodies as due to start. Until needsStart_ is cleared isRunning stays false, so
// mode changes made meanwhile are just stored.
void Puppet::OnEnable() {
    CollectMuscles();
    running_ = true;
    needsStart_ = true;
    service().Add(*this);
}

void Puppet::OnDisable() {
    running_ = false;
    StopBodies();
    // TryGet accepts a world that no longer has the service, whereas OnEnable requires it.
    if (PuppetService* s = world().TryGet<PuppetService>()) s->Remove(*this);
}

void Puppet::OnDestroy() {
    // Can follow an OnDisable that has already stopped the bodies, so StopBodies has to bear being
    // called twice.
    StopBodies();
}

void Puppet::SetMode(PuppetMode mode) {
    // Setting the current mode again must not restart a blend or throw away the bodies'
    // velocities.
    if (mode == mode_) return;
    const PuppetMode old = mode_;
    mode_ = mode;
    if (!isRunning()) return;  // applied when the bodies start
    if (mode == PuppetMode::Active) {
        // From kinematic or disabled: the bodies start on the targets, at rest.
        KeepOnTargets();
        for (PuppetMuscle* m : muscles_) {
            m->rigidbody()->SetVelocity(glm::vec3(0.0f));
            m->rigidbody()->SetAngularVelocity(glm::vec3(0.0f));
        }
        // The bodies are shown at full weight at once; they were just put on the targets, so no
        // fade is needed.
        mappingWeight_ = 1.0f;
    } else if (old == PuppetMode::Active) {
        // What is seen now blends over to the animation.
        for (std::size_t i = 0; i < muscles_.size(); ++i) {
            const Rigidbody& body = *muscles_[i]->rigidbody();
            tracks_[i].fromPosition = body.position();
            tracks_[i].fromRotation = body.rotation();
        }
        // Starts the blend fully on the snapshot. With a blendTime of zero or less it goes
        // straight to the animation.
        mappingWeight_ = blendTime > 0.0f ? 1.0f : 0.0f;
    }
    ApplyBodyMode();
}

void Puppet::SetState(PuppetState state) {
    state_ = state;
    // The weight jumps to its end value only when there is nothing to fade. Otherwise it is left
    // where it is, to be moved over blendTime.
    if (!isRunning() || blendTime <= 0.0f) stateWeight_ = state == PuppetState::Alive ? 1.0f : 0.0f;
}

void Puppet::Teleport(const glm::vec3& position, const glm::quat& rotation) {
    Transform& root = targetRoot ? *targetRoot : transform();
    // The old pose has to be read before the root is moved, since both the turn and the offsets
    // are measured from it.
    const glm::vec3 oldPosition = root.position();
    const glm::quat turn = glm::normalize(rotation * glm::inverse(root.rotation()));
    // Carries a world point along with the root. With the root going from (10, 0, 0) to the origin
    // with a half turn about y, a point at (11, 2, 0) lands on (-1, 2, 0).
    auto move = [&](const glm::vec3& p) { return position + turn * (p - oldPosition); };
    root.SetPositionAndRotation(position, rotation);
    // The stored targets move too, or the next fixed step would drive the bodies back to the old
    // place. Velocities are zeroed because the jump is not motion to follow, and the from poses
    // move so that a running blend stays with the character.
    for (Track& t : tracks_) {
        t.targetPosition = move(t.targetPosition);
        t.targetRotation = glm::normalize(turn * t.targetRotation);
        t.targetCenterOfMass = move(t.targetCenterOfMass);
        t.targetVelocity = glm::vec3(0.0f);
        t.fromPosition = move(t.fromPosition);
        t.fromRotation = glm::normalize(turn * t.fromRotation);
    }
    for (PropTrack& t : propTracks_) {
        t.targetCenterOfMass = move(t.targetCenterOfMass);
        t.targetVelocity = glm::vec3(0.0f);
        t.targetRotation = glm::normalize(turn * t.targetRotation);
        t.targetAngularVelocity = glm::vec3(0.0f);
    }
    auto place = [&](Rigidbody& body) {
        // Both new values are computed before the first write, so writing the transform cannot
        // feed into them. The pose then goes to the transform and to the body, keeping the two in
        // agreement.
        const glm::vec3 p = move(body.position());
        const glm::quat q = glm::normalize(turn * body.rotation());
        body.transform().SetPositionAndRotation(p, q);
        body.SetPosition(p);
        body.SetRotation(q);
        body.SetVelocity(glm::vec3(0.0f));
        body.SetAngularVelocity(glm::vec3(0.0f));
    };
    for (PuppetMuscle* m : muscles_) place(*m->rigidbody());
    for (PuppetPropMuscle* mount : propMuscles()) {
        // Empty mounts and props without a body are skipped.
        if (PuppetProp* prop = mount->currentProp(); prop && prop->rigidbody())
            place(*prop->rigidbody());
    }
}

PuppetMuscle* Puppet::GetMuscle(const Rigidbody* body) const {
    if (!body) return nullptr;
    for (PuppetMuscle* m : muscles_) {
        if (m->rigidbody() == body) return m;
    }
    return nullptr;
}

PuppetMuscle* Puppet::GetMuscle(JointHandle joint) const {
    // Without this test an empty handle would match the first muscle that has no joint.
    if (!joint) return nullptr;
    for (PuppetMuscle* m : muscles_) {
        if (m->joint_ == joint) return m;
    }
    return nullptr;
}

bool Puppet::Owns(const PuppetMuscle* muscle) const {
    return IndexOf(muscle) >= 0;
}

// Linear search that gives -1 for null and for a muscle of another puppet, as well as for one left
// out during collection.
int Puppet::IndexOf(const PuppetMuscle* muscle) const {
    auto it = std::find(muscles_.begin(), muscles_.end(), muscle);
    return it == muscles_.end() || !muscle ? -1 : static_cast<int>(it - muscles_.begin());
}

// Dead mounts are dropped, so a position in this list need not match the index in mounts_ or
// propTracks_.
std::vector<PuppetPropMuscle*> Puppet::propMuscles() const {
    std::vector<PuppetPropMuscle*> out;
    for (const Ref<PuppetPropMuscle>& mount : mounts_) {
        if (PuppetPropMuscle* m = mount.Get()) out.push_back(m);
    }
    return out;
}

}  // namespace duel
