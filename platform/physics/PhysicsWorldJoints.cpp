// Six-degree-of-freedom joints (btGeneric6DofSpring2Constraint), the joint of the
// active ragdolls. Bullet's first body is the connected side (or its fixed world body),
// its second the jointed body, so the joint's angles are the body's turn from its parent.

#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

namespace duel {

namespace {

// How far inside a limit a servo target is kept (radians or units, at most a quarter of
// the range): a target on the limit turns the motor into a brake and the limit gives.
constexpr float kTargetMargin = 0.01f;

// The margin is 0.01 or a quarter of the range, whichever is less, so the two clamped bounds can
// never cross, which std::clamp requires. With limits -0.5..0.5 a target of 0.5 becomes 0.49; with
// 0..0.02 the margin shrinks to 0.005 and the target stays within 0.005..0.015.
float KeepInside(float target, float lower, float upper) {
    if (lower > upper) return target;  // free axis
    if (lower == upper) return lower;  // locked axis
    const float margin = std::min(kTargetMargin, 0.25f * (upper - lower));
    return std::clamp(target, lower + margin, upper - margin);
}

// Axes 0..2 index the linear limits and 3..5 the angular ones, so axis 4 reads
// angularLowerLimit[1]. There is no range check here: callers pass an axis already known to be
// 0..5.
float LowerLimit(const JointSettings& s, int axis) {
    return axis < 3 ? s.linearLowerLimit[axis] : s.angularLowerLimit[axis - 3];
}
float UpperLimit(const JointSettings& s, int axis) {
    return axis < 3 ? s.linearUpperLimit[axis] : s.angularUpperLimit[axis - 3];
}

// Everything but the servo target, which is compared with the tolerance.
bool SameDriveSettings(const JointDrive& a, const JointDrive& b) {
    // Exact float comparison on purpose of detecting any edit; a NaN in either drive compares
    // unequal and so counts as a change.
    return a.motor == b.motor && a.servo == b.servo && a.targetVelocity == b.targetVelocity &&
           a.maxMotorImpulse == b.maxMotorImpulse && a.spring == b.spring &&
           a.stiffness == b.stiffness && a.damping == b.damping && a.equilibrium == b.equilibrium;
}

bool ValidAxis(int axis) {
    if (axis >= 0 && axis < 6) return true;
    log::Warning("Joint axis {} is not 0..5; ignored", axis);
    return false;
}

// Copies one drive of the record into the constraint. The clamped target is written back to the
// record, so the two agree and GetJointDrive reports the clamped value. The target first asked for
// is lost: 1.0 under an upper limit of 0.5 is held as 0.49 and stays there if the limit is raised
// later.
void ApplyDrive(btGeneric6DofSpring2Constraint& c, JointSettings& s, int axis) {
    JointDrive& d = s.drives[static_cast<std::size_t>(axis)];
    d.servoTarget = KeepInside(d.servoTarget, LowerLimit(s, axis), UpperLimit(s, axis));
    c.enableMotor(axis, d.motor);
    c.setServo(axis, d.servo);
    c.setServoTarget(axis, d.servoTarget);
    c.setTargetVelocity(axis, d.targetVelocity);
    c.setMaxMotorForce(axis, d.maxMotorImpulse);  // Bullet applies it per step, as an impulse
    c.enableSpring(axis, d.spring);
    c.setStiffness(axis, d.stiffness);
    c.setDamping(axis, d.damping);
    c.setEquilibriumPoint(axis, d.equilibrium);
}

void ApplyLimits(btGeneric6DofSpring2Constraint& c, JointSettings& s) {
    c.setLinearLowerLimit(ToBt(s.linearLowerLimit));
    c.setLinearUpperLimit(ToBt(s.linearUpperLimit));
    c.setAngularLowerLimit(ToBt(s.angularLowerLimit));
    c.setAngularUpperLimit(ToBt(s.angularUpperLimit));
    // The drives follow the limits because each servo target must be clamped again to the new
    // range.
    for (int axis = 0; axis < 6; ++axis) ApplyDrive(c, s, axis);
}

// A zero, tiny or non-finite quaternion becomes the identity instead of being divided by its
// length, which would spread NaN into the joint's axes.
glm::quat Normalized(glm::quat q) {
    const float len = glm::length(q);
    return std::isfinite(len) && len > 1e-6f ? q / len : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

JointHandle PhysicsWorld::CreateJoint(const JointSettings& settings) {
    Impl& w = *impl_;
    Impl::Body* body = w.FindBody(settings.body);
    // An empty connectedBody handle means a joint to the world; a handle that is set but no longer
    // finds a body is refused below, so a stale handle never silently pins the body to the world.
    Impl::Body* connected = settings.connectedBody ? w.FindBody(settings.connectedBody) : nullptr;
    if (!body || (settings.connectedBody && !connected) || body == connected) {
        log::Error(
            "Joint refused: it needs a live body and a different live connected body or none");
        return {};
    }
    // The slot is taken only after the checks, so a refused joint leaves nothing to free.
    const std::uint32_t slot = w.joints.Allocate();
    Impl::Joint& joint = w.joints[slot];
    joint.settings = settings;
    joint.settings.axes = Normalized(settings.axes);
    joint.settings.connectedAxes = Normalized(settings.connectedAxes);
    joint.body = settings.body.index;
    joint.connected = connected ? settings.connectedBody.index : kNoSlot;
    const auto order = static_cast<RotateOrder>(settings.rotationOrder);
    const btTransform identity = btTransform::getIdentity();
    if (connected) {
        joint.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
            *connected->rigid, *body->rigid, identity, identity, order);
    } else {
        joint.constraint =
            std::make_unique<btGeneric6DofSpring2Constraint>(*body->rigid, identity, order);
    }
    ApplyLimits(*joint.constraint, joint.settings);
    // Must come after ApplyLimits, which clamps the targets: DriveChanged compares clamped values
    // with these.
    for (std::size_t a = 0; a < 6; ++a) joint.restTargets[a] = joint.settings.drives[a].servoTarget;
    // Both bodies list the joint, so that either can find it; DestroyJoint takes it off both lists
    // again.
    body->joints.push_back(slot);
    if (connected) connected->joints.push_back(slot);
    w.AddJointToWorld(joint);
    return {slot, w.joints.Generation(slot)};
}

// The constraint leaves the Bullet world before its slot is freed. This also edits the bodies'
// joint lists, so a caller walking such a list must walk a copy, as Park does.
void PhysicsWorld::DestroyJoint(JointHandle handle) {
    Impl& w = *impl_;
    Impl::Joint* joint = w.joints.Find(handle.index, handle.generation);
    if (!joint) return;
    w.RemoveJointFromWorld(*joint);
    for (std::uint32_t b : {joint->body, joint->connected}) {
        if (b == kNoSlot) continue;
        std::vector<std::uint32_t>& list = w.bodies[b].joints;
        list.erase(std::remove(list.begin(), list.end(), handle.index), list.end());
    }
    w.joints.Free(handle.index);
}

bool PhysicsWorld::IsValid(JointHandle joint) const {
    return impl_->joints.Find(joint.index, joint.generation) != nullptr;
}
std::size_t PhysicsWorld::JointCount() const {
    return impl_->joints.Count();
}

BodyHandle PhysicsWorld::GetJointBody(JointHandle handle) const {
    const Impl::Joint* joint = impl_->joints.Find(handle.index, handle.generation);
    return joint ? impl_->BodyHandleOf(joint->body) : BodyHandle{};
}

BodyHandle PhysicsWorld::GetJointConnectedBody(JointHandle handle) const {
    const Impl::Joint* joint = impl_->joints.Find(handle.index, handle.generation);
    return joint ? impl_->BodyHandleOf(joint->connected) : BodyHandle{};
}

std::uint64_t PhysicsWorld::GetUserValue(JointHandle handle) const {
    const Impl::Joint* joint = impl_->joints.Find(handle.index, handle.generation);
    return joint ? joint->settings.userValue : 0;
}

// Returns a default drive for a dead joint or a bad axis, without the warning the setters log.
JointDrive PhysicsWorld::GetJointDrive(JointHandle handle, int axis) const {
    const Impl::Joint* joint = impl_->joints.Find(handle.index, handle.generation);
    if (!joint || axis < 0 || axis >= 6) return {};
    return joint->settings.drives[static_cast<std::size_t>(axis)];
}

void PhysicsWorld::SetJointDrive(JointHandle handle, int axis, const JointDrive& drive) {
    Impl::Joint* joint = impl_->joints.Find(handle.index, handle.generation);
    if (!joint || !ValidAxis(axis)) return;
    JointDrive& held = joint->settings.drives[static_cast<std::size_t>(axis)];
    // A copy, not a reference, since the next line overwrites the held drive.
    const JointDrive before = held;
    held = drive;
    ApplyDrive(*joint->constraint, joint->settings, axis);
    // A drive set again as it was (each step, by a ragdoll lying still) leaves its bodies
    // asleep; any change wakes them.
    impl_->DriveChanged(*joint, axis, !SameDriveSettings(before, held));
}

void PhysicsWorld::SetJointAngularTargets(JointHandle handle, glm::vec3 targets) {
    Impl::Joint* joint = impl_->joints.Find(handle.index, handle.generation);
    if (!joint) return;
    for (int i = 0; i < 3; ++i) {
        JointDrive& d = joint->settings.drives[static_cast<std::size_t>(3 + i)];
        d.servoTarget = KeepInside(targets[i], joint->settings.angularLowerLimit[i],
                                   joint->settings.angularUpperLimit[i]);
        joint->constraint->setServoTarget(3 + i, d.servoTarget);
        // Passing false leaves the decision to the target alone: sleeping bodies wake only if this
        // axis moved beyond the tolerance.
        impl_->DriveChanged(*joint, 3 + i, false);
    }
}

void PhysicsWorld::SetJointMaxMotorImpulse(JointHandle handle, int axis, float impulse) {
    Impl::Joint* joint = impl_->joints.Find(handle.index, handle.generation);
    if (!joint || !ValidAxis(axis)) return;
    float& held = joint->settings.drives[static_cast<std::size_t>(axis)].maxMotorImpulse;
    // Setting the same impulse again wakes nothing, so it can be repeated each step.
    const bool changed = held != impulse;
    held = impulse;
    joint->constraint->setMaxMotorForce(axis, impulse);
    if (changed) impl_->WakeJoint(*joint);
}

void PhysicsWorld::SetJointAngularLimits(JointHandle handle, glm::vec3 lower, glm::vec3 upper) {
    Impl::Joint* joint = impl_->joints.Find(handle.index, handle.generation);
    if (!joint) return;
    joint->settings.angularLowerLimit = lower;
    joint->settings.angularUpperLimit = upper;
    ApplyLimits(*joint->constraint, joint->settings);
    // Unlike the drive setters, this wakes the bodies even when the limits are the same as before.
    impl_->WakeJoint(*joint);
}

void PhysicsWorld::SetJointLinearLimits(JointHandle handle, glm::vec3 lower, glm::vec3 upper) {
    Impl::Joint* joint = impl_->joints.Find(handle.index, handle.generation);
    if (!joint) return;
    joint->settings.linearLowerLimit = lower;
    joint->settings.linearUpperLimit = upper;
    ApplyLimits(*joint->constraint, joint->settings);
    impl_->WakeJoint(*joint);
}

// Reads the target from the record, so it must run after the new one has been clamped and stored.
void PhysicsWorld::Impl::DriveChanged(Joint& joint, int axis, bool settingsChanged) {
    const auto a = static_cast<std::size_t>(axis);
    const float target = joint.settings.drives[a].servoTarget;
    const bool asleep = bodies[joint.body].rigid->getActivationState() == ISLAND_SLEEPING;
    // Returning here leaves restTargets alone, so small moves add up instead of slipping by. With
    // a tolerance of 0.01 and a rest target of 0.30, targets of 0.304 and 0.308 let the bodies
    // sleep, and 0.312 wakes them.
    if (asleep && !settingsChanged &&
        std::abs(target - joint.restTargets[a]) <= sleep.driveTargetTolerance)
        return;
    if (asleep) WakeJoint(joint);
    // While awake the bodies follow the drive: the target they rest at is the latest.
    joint.restTargets[a] = target;
}

glm::vec3 PhysicsWorld::GetJointAngles(JointHandle handle) const {
    const Impl::Joint* joint = impl_->joints.Find(handle.index, handle.generation);
    if (!joint) return glm::vec3(0.0f);
    // getAngle returns what was last computed, so the angles are first derived anew from the
    // bodies' present transforms. This updates the constraint's cached values even though the
    // method is const.
    joint->constraint->calculateTransforms();
    return {joint->constraint->getAngle(0), joint->constraint->getAngle(1),
            joint->constraint->getAngle(2)};
}

}  // namespace duel
