#pragma once
// PuppetProp: a physical object a Puppet can hold in a prop muscle (a weapon in a hand,
// headwear on the head). It sits on the prop's root object, beside the prop's Rigidbody
// and colliders; `meshRoot` is the child that carries what is seen of it.
//
// While held, the prop's body is fixed to the holding muscle's body by a joint (so a push
// on the prop, such as a weapon's recoil, moves the arm), and the mesh root is moved
// under the muscle's target bone, where the visible skeleton carries it. Released, the
// mesh root comes back under the prop's object and the prop falls as a loose dynamic
// body on the "MovingAndColliding" layer.
//
// The prop's root is placed on the prop muscle's mount point (PuppetPropMuscle): a grip
// offset is the placement of the prop's children relative to its root.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class PuppetPropMuscle;
class Rigidbody;
class Transform;

class PuppetProp : public Component {
  public:
    Ref<Transform> meshRoot;  // the visible part; null: nothing to carry

    Transform* MeshRoot() const { return meshRoot.Get(); }
    // The prop's physics body (on its root object), or null.
    Rigidbody* rigidbody() const;
    // The prop muscle holding it, or null when loose.
    PuppetPropMuscle* holder() const { return holder_.Get(); }
    bool isHeld() const { return holder_.Get() != nullptr; }

    void OnDestroy() override;

  private:
    friend class PuppetPropMuscle;
    Ref<PuppetPropMuscle> holder_;
};

}  // namespace duel
