#pragma once
// MultiRigidBodyController: switches a set of bodies between kinematic and dynamic at
// once (wired in data: a stack that stays put until it is shot, say).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class Rigidbody;

class MultiRigidBodyController : public Component {
  public:
    std::vector<Ref<Rigidbody>> rigidBodies;

    void SetKinematic(bool isKinematic);
};

}  // namespace duel
