#pragma once
// PuppetMuscle: one bone of an active ragdoll. It sits on the muscle's object, beside
// the Rigidbody and the CapsuleCollider that make its physical body, and names the bone
// of the animated skeleton it follows (`target`) and its parent muscle. The Puppet above
// it (on a parent object) joins it to its parent with a six-degree-of-freedom joint and
// drives it every fixed step; the muscle owns that joint.
//
// Frames. The muscle's object, its body and its joint frame all sit at the target bone's
// pivot with the bone's orientation (the Puppet places them there when it starts), so a
// muscle's pose is its bone's pose. The collider is offset along the bone by its centre.
//
// Limits are the body's own turn from its parent relative to the rest pose, in degrees
// about the bone's axes (+x on a knee bends it, as the animation clips turn bones);
// lower > upper on an axis leaves it free. The root muscle (no parent) is held to the
// world instead: free to move and to turn about y, its x and z turn drawn upright.
//
// The weights are this muscle's share; the Puppet multiplies them by its own and by its
// state. pinWeight 0..1: the pull of the body towards the target's position; muscleWeight
// 0..1: the strength of the joint motor towards the target's local rotation;
// muscleDamper: how much the joint resists turning (relative; 1 is the puppet's damping).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/JointSettings.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/puppet/MuscleGroup.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace duel {

class CapsuleCollider;
class Collider;
class Puppet;
class Rigidbody;
class Transform;
class TypeRegistry;

class PuppetMuscle : public Component {
  public:
    // ---- Data ------------------------------------------------------------------------
    Ref<Transform> target;     // the animated bone this muscle follows
    Ref<PuppetMuscle> parent;  // null: the root muscle
    MuscleGroup group = MuscleGroup::Hips;
    float pinWeight = 1.0f;
    float muscleWeight = 1.0f;
    float muscleDamper = 1.0f;
    glm::vec3 angularLowerLimit{-45.0f};  // degrees
    glm::vec3 angularUpperLimit{45.0f};
    JointSettings::RotationOrder rotationOrder = JointSettings::RotationOrder::XYZ;

    // ---- Run time --------------------------------------------------------------------
    // The body and collider on this muscle's object (null when missing).
    Rigidbody* rigidbody() const;
    Collider* collider() const;
    // The joint to the parent muscle (or to the world for the root); null while the
    // Puppet is not running it.
    JointHandle joint() const { return joint_; }
    // The Puppet driving this muscle (null before it started).
    Puppet* puppet() const { return puppet_.Get(); }

  private:
    friend class Puppet;
    Ref<Puppet> puppet_;
    JointHandle joint_;
};

}  // namespace duel
