// Puppet: starting and stopping the bodies, and what each fixed step does to them.

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/puppet/JointAngles.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/puppet/PuppetService.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace duel {

namespace {

// At weight 0 the result is `dead`, at 1 it is `alive`; with 0.1, 0.9 and weight 0.25 it is 0.3.
float Mix(float dead, float alive, float weight) {
    return dead + (alive - dead) * weight;
}

// A change of velocity towards reaching the target's centre of mass within this step,
// moving with it; a weak pin only nudges.
void Pin(Rigidbody& body, const glm::vec3& targetCenterOfMass, const glm::vec3& targetVelocity,
         float pin, float pinPow, float falloff, float dt) {
    if (pin <= 0.0f) return;
    // The cap at 1 keeps a strong pin from overshooting the target; below 1 the power bends the
    // curve, so pin 0.5 with pinPow 2 gives 0.25.
    const float w = std::pow(std::min(pin, 1.0f), pinPow);
    const glm::vec3 offset = targetCenterOfMass - body.worldCenterOfMass();
    // At full weight the body ends up with the target's velocity plus what closes the gap in one
    // step: 0.1 away at dt 0.02 adds 5 to the target's velocity.
    glm::vec3 change = (targetVelocity - body.velocity() + offset / dt) * w;
    // Weakens the pull with the squared distance: falloff 4 at distance 0.5 divides by 2.
    if (falloff > 0.0f) change /= 1.0f + falloff * glm::dot(offset, offset);
    body.AddForce(change, ForceMode::VelocityChange);
}

void SetCollidersEnabled(GameObject& go, bool enabled) {
    std::vector<Collider*> colliders;
    go.GetComponents(colliders);
    for (Collider* c : colliders) c->SetEnabled(enabled);
}

}  // namespace

// Returns false before touching anything when a body has no handle; needsStart_ then stays set, so
// the next fixed step or Puppets phase tries again.
bool Puppet::StartBodies() {
    for (PuppetMuscle* m : muscles_) {
        if (!m->rigidbody()->handle()) return false;  // not in the simulation yet: later
    }
    // Read the animation, not the bodies shown on the bones last frame.
    for (PuppetMuscle* m : muscles_) service().RestoreBone(*m->target);
    // No velocities yet: there is no earlier target to compare with. The centres of mass read here
    // are put right by ApplyBodyMode below.
    ReadTargets(0.0f, true);
    for (std::size_t i = 0; i < muscles_.size(); ++i) {
        Rigidbody& body = *muscles_[i]->rigidbody();
        const Track& t = tracks_[i];
        // Transform and body are both written, so neither keeps the old pose when props are
        // mounted and joints are made below.
        body.transform().SetPositionAndRotation(t.targetPosition, t.targetRotation);
        body.SetPosition(t.targetPosition);
        body.SetRotation(t.targetRotation);
        body.SetVelocity(glm::vec3(0.0f));
        body.SetAngularVelocity(glm::vec3(0.0f));
    }
    // Needs the bodies in place, because held props are put at mount points computed from the
    // muscle bodies' poses.
    ApplyBodyMode();
    for (std::size_t i = 0; i < muscles_.size(); ++i) CreateJoint(static_cast<int>(i));
    // Both blends begin at their end values, so starting up never fades.
    stateWeight_ = state_ == PuppetState::Alive ? 1.0f : 0.0f;
    mappingWeight_ = mode_ == PuppetMode::Active ? 1.0f : 0.0f;
    needsStart_ = false;
    return true;
}

// Leaves the bodies kinematic and without colliders, and sets needsStart_ so that the next update
// rebuilds everything through StartBodies.
void Puppet::StopBodies() {
    PhysicsService* ps = world().TryGet<PhysicsService>();
    for (PuppetMuscle* m : muscles_) {
        if (ps && m->joint_) ps->physicsWorld().DestroyJoint(m->joint_);
        // Cleared even when the physics service is gone, so that CreateJoint does not try to
        // destroy a stale handle later.
        m->joint_ = {};
        if (Rigidbody* body = m->rigidbody()) body->SetKinematic(true);
        SetCollidersEnabled(m->gameObject(), false);
    }
    for (PuppetPropMuscle* mount : propMuscles()) {
        // Only the joint goes. The mount still holds its prop, and Attach fixes it again on the
        // next start.
        mount->Detach(ps);
        if (PuppetProp* prop = mount->currentProp()) {
            if (Rigidbody* body = prop->rigidbody()) body->SetKinematic(true);
        }
    }
    needsStart_ = true;
}

// Only Active leaves the bodies dynamic, and only Disabled turns the colliders off. Mounts are
// attached again because a held prop needs a joint in Active and none otherwise.
void Puppet::ApplyBodyMode() {
    const bool kinematic = mode_ != PuppetMode::Active;
    for (PuppetMuscle* m : muscles_) {
        m->rigidbody()->SetKinematic(kinematic);
        SetCollidersEnabled(m->gameObject(), mode_ != PuppetMode::Disabled);
    }
    for (PuppetPropMuscle* mount : propMuscles()) mount->Attach(physics(), kinematic);
    MeasureCentersOfMass();
}

void Puppet::MeasureCentersOfMass() {
    // Without its colliders a body's mass sits at its pivot: what the pins need is the
    // centre of mass it has with them, measured when they are on.
    if (mode_ == PuppetMode::Disabled) return;
    for (std::size_t i = 0; i < muscles_.size(); ++i) {
        const Rigidbody& body = *muscles_[i]->rigidbody();
        Track& t = tracks_[i];
        // Kept in the body's own frame, so any target rotation can carry it.
        t.localCenterOfMass =
            glm::inverse(body.rotation()) * (body.worldCenterOfMass() - body.position());
        // Recomputed with the new offset; otherwise the next ReadTargets would take the change of
        // offset for movement of the target and report a false velocity.
        t.targetCenterOfMass = t.targetPosition + t.targetRotation * t.localCenterOfMass;
    }
}

// `index` addresses muscles_ and tracks_ alike; a negative parent index marks the root. An
// existing joint is replaced, so a muscle never has two.
void Puppet::CreateJoint(int index) {
    PhysicsWorld& pw = physics().physicsWorld();
    PuppetMuscle& m = *muscles_[static_cast<std::size_t>(index)];
    const Track& t = tracks_[static_cast<std::size_t>(index)];
    if (m.joint_) pw.DestroyJoint(m.joint_);
    JointSettings js;
    js.body = m.rigidbody()->handle();
    if (t.parent >= 0) {
        js.connectedBody = muscles_[static_cast<std::size_t>(t.parent)]->rigidbody()->handle();
        // The rest pose relative to the parent is the joint's zero, which is why Drive takes the
        // rest rotation out of its angles.
        js.connectedAnchor = t.restPosition;
        js.connectedAxes = t.restRotation;
    } else {
        // The root is held to the world only by its turn: free to move anywhere.
        js.linearLowerLimit = glm::vec3(1.0f);
        js.linearUpperLimit = glm::vec3(-1.0f);
    }
    js.rotationOrder = m.rotationOrder;
    BodyTurnLimits(glm::radians(m.angularLowerLimit), glm::radians(m.angularUpperLimit),
                   js.angularLowerLimit, js.angularUpperLimit);
    for (int a = 0; a < 3; ++a) {
        // Drives 3 to 5 are the turning axes. Drive sets their target angle, impulse limit and
        // damping on each active step.
        JointDrive& d = js.drives[static_cast<std::size_t>(3 + a)];
        d.motor = d.servo = true;
        d.targetVelocity = muscleSpeed;
        d.spring = true;  // stiffness 0: the spring is the joint's damper
    }
    m.joint_ = pw.CreateJoint(js);
}

void Puppet::FixedUpdate() {
    if (needsStart_ && !StartBodies()) return;
    const float dt = world().time().fixedDeltaTime();
    const float goal = state_ == PuppetState::Alive ? 1.0f : 0.0f;
    if (blendTime > 0.0f) {
        // A linear fade that stops at the goal: with blendTime 0.5 and dt 0.02 the weight moves
        // 0.04 a step, about 25 steps from 1 to 0.
        const float step = dt / blendTime;
        stateWeight_ = stateWeight_ < goal ? std::min(goal, stateWeight_ + step)
                                           : std::max(goal, stateWeight_ - step);
    } else {
        stateWeight_ = goal;
    }
    switch (mode_) {
        case PuppetMode::Active:
            Drive(dt);
            break;
        case PuppetMode::Kinematic:
            MoveKinematic();
            break;
        case PuppetMode::Disabled:
            break;  // kept on the targets in the Puppets phase
    }
}

// Works towards the targets last read in the Puppets phase in two ways: joint motors turn each
// body relative to its parent, and pins pull its centre of mass in world space. Every weight is
// blended between its dead and alive values by stateWeight_.
void Puppet::Drive(float dt) {
    PhysicsWorld& pw = physics().physicsWorld();
    const float s = stateWeight_;
    for (std::size_t i = 0; i < muscles_.size(); ++i) {
        PuppetMuscle& m = *muscles_[i];
        Rigidbody& body = *m.rigidbody();
        const Track& t = tracks_[i];
        // With pinWeight 0.8, a muscle share of 0.5, a dead weight of 0 and s at 0.5, the pin is
        // 0.2. At s 0 the muscle's own share no longer counts.
        const float pin = Mix(deadPinWeight, pinWeight * m.pinWeight, s);
        const float strength = Mix(deadMuscleWeight, muscleWeight * m.muscleWeight, s);
        const float damper = Mix(deadMuscleDamper, m.muscleDamper, s);

        if (m.joint_) {
            const glm::quat parentRotation =
                t.parent >= 0 ? tracks_[static_cast<std::size_t>(t.parent)].targetRotation
                              : glm::quat(1, 0, 0, 0);
            // The target's turn from its parent's target, with the rest rotation removed: identity
            // in the rest pose. It uses the parent's animated rotation, not its body's, so the
            // motor aims for the animated local pose.
            const glm::quat rel =
                glm::inverse(t.restRotation) * glm::inverse(parentRotation) * t.targetRotation;
            const glm::vec3 angles = JointAnglesOf(glm::normalize(rel), m.rotationOrder);
            for (int a = 0; a < 3; ++a) {
                JointDrive d = pw.GetJointDrive(m.joint_, 3 + a);
                d.servoTarget = angles[a];
                d.targetVelocity = muscleSpeed;
                // The limit is an impulse, hence the dt: spring 100, strength 0.5, mass 4 and dt
                // 0.02 allow 4 per step. Negative weights count as 0.
                d.maxMotorImpulse = std::max(0.0f, muscleSpring * strength * t.carriedMass * dt);
                d.damping = std::max(0.0f, muscleDamping * damper * t.carriedMass);
                pw.SetJointDrive(m.joint_, 3 + a, d);
            }
        }

        Pin(body, t.targetCenterOfMass, t.targetVelocity, pin, pinPow, pinDistanceFalloff, dt);
    }
    // Held props, with the weights of the muscle that holds them.
    for (std::size_t j = 0; j < propTracks_.size() && j < mounts_.size(); ++j) {
        const PropTrack& t = propTracks_[j];
        Rigidbody* body = t.body.Get();
        const PuppetPropMuscle* mount = mounts_[j].Get();
        // ReadPropTargets clears `body` for props without a joint, and a negative muscle index
        // must not reach the lookup below.
        if (!body || !mount || body->isKinematic() || t.muscle < 0) continue;
        const PuppetMuscle& holder = *muscles_[static_cast<std::size_t>(t.muscle)];
        const float share = std::clamp(mount->pinWeight, 0.0f, 1.0f);
        const float pin = Mix(deadPinWeight, pinWeight * holder.pinWeight, s) * share;
        if (pin <= 0.0f) continue;
        const glm::vec3 offset = t.targetCenterOfMass - body->worldCenterOfMass();
        Pin(*body, t.targetCenterOfMass, t.targetVelocity, pin, pinPow, pinDistanceFalloff, dt);
        // Its turn, the same way: towards the target's within this step, turning with it.
        float w = std::pow(std::min(pin, 1.0f), pinPow);
        // Weakened by distance, not by angle, so a prop far from its place is turned as gently as
        // it is pulled.
        if (pinDistanceFalloff > 0.0f) w /= 1.0f + pinDistanceFalloff * glm::dot(offset, offset);
        // The rotation still missing, as axis times angle; divided by dt it is the angular
        // velocity that closes it, so 0.1 rad at dt 0.02 gives 5 rad/s.
        const glm::vec3 turn = RotationVector(t.targetRotation * glm::inverse(body->rotation()));
        body->AddTorque((t.targetAngularVelocity - body->angularVelocity() + turn / dt) * w,
                        ForceMode::VelocityChange);
    }
}

// Moves the bodies through the step instead of placing them, so they push what they meet;
// KeepOnTargets is the teleporting counterpart.
void Puppet::MoveKinematic() {
    for (std::size_t i = 0; i < muscles_.size(); ++i) {
        Rigidbody& body = *muscles_[i]->rigidbody();
        body.MovePosition(tracks_[i].targetPosition);
        body.MoveRotation(tracks_[i].targetRotation);
    }
    ForEachMount([](PuppetPropMuscle& mount) { mount.Follow(false); });
}

// Runs in the Puppets phase, after the targets are read, while the mode is Disabled.
void Puppet::KeepOnTargets() {
    for (std::size_t i = 0; i < muscles_.size(); ++i) {
        Rigidbody& body = *muscles_[i]->rigidbody();
        body.transform().SetPositionAndRotation(tracks_[i].targetPosition,
                                                tracks_[i].targetRotation);
        body.SetPosition(tracks_[i].targetPosition);
        body.SetRotation(tracks_[i].targetRotation);
    }
    // Last, because the mounts compute their place from the muscle bodies just moved.
    ForEachMount([](PuppetPropMuscle& mount) { mount.Follow(true); });
}

}  // namespace duel
