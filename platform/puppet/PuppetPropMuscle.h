#pragma once
// PuppetPropMuscle: a place on a muscle where a Puppet holds a prop (the right hand's
// weapon, the head's headwear). It sits on a child object of the muscle's object; that
// child's local position and rotation are the mount point, relative to the muscle (and
// so to its target bone). It holds at most one PuppetProp.
//
// SetProp attaches a prop rigidly to the muscle: its root is placed on the mount point,
// its body fixed there by a joint (while the Puppet is active) or carried kinematically
// (kinematic and disabled modes, or while the Puppet is switched off), and its mesh root
// moved under the muscle's target bone. ClearProp lets it go (see PuppetProp). A prop
// given while the Puppet is switched off is attached when it is switched on again.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/puppet/PuppetProp.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace duel {

class PhysicsService;
class PuppetMuscle;
class Transform;
class TypeRegistry;

class PuppetPropMuscle : public Component {
  public:
    // ---- Data ------------------------------------------------------------------------
    // The share of its muscle's pin weight with which the Puppet pins a prop held here
    // (0..1; 0: the prop is carried by its joint alone). A weapon wants the pin: its
    // mass hangs at the end of the arm.
    float pinWeight = 1.0f;

    // The held prop, or null.
    PuppetProp* currentProp() const { return currentProp_.Get(); }
    // Holds `prop` (null: the same as ClearProp). A prop held elsewhere is taken from
    // there; the prop held here before is released first.
    void SetProp(PuppetProp* prop);
    // Releases the held prop (nothing without one): it falls as a loose body.
    void ClearProp();

    // The muscle this mount belongs to: the nearest PuppetMuscle on this object or above.
    PuppetMuscle* muscle() const;
    // The mount point in world space, on the muscle's body (its transform before the
    // Puppet started).
    glm::vec3 mountPosition() const;
    glm::quat mountRotation() const;

    void OnDestroy() override;

  private:
    friend class Puppet;
    friend class PuppetProp;
    friend void RegisterPuppetTypes(TypeRegistry& registry);

    // Puppet side: bring the held prop onto the mount (teleport), and fix it there with
    // a joint, or make it kinematic.
    void Attach(PhysicsService& physics, bool kinematic);
    // Moves a kinematically carried prop onto the mount: during the next step, or now.
    void Follow(bool teleport);
    // Undoes Attach's physics (the joint); the prop stays where it is.
    void Detach(PhysicsService* physics);
    // The prop goes away without a release (it is being destroyed).
    void Forget();

    Ref<PuppetProp> currentProp_;
    JointHandle joint_;
    bool attached_ = false;
    Ref<Transform> meshHome_;  // where the mesh root lived before it was carried
};

}  // namespace duel
