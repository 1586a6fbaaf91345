/*
 * Passes one kinematic flag to each listed body that still exists, skipping empty references.
 */
#include "game/targets/MultiRigidBodyController.h"

#include "platform/rigidbody/Rigidbody.h"

namespace duel {

void MultiRigidBodyController::SetKinematic(bool isKinematic) {
    for (const Ref<Rigidbody>& ref : rigidBodies) {
        if (Rigidbody* body = ref.Get()) body->SetKinematic(isKinematic);
    }
}

}  // namespace duel
