/*
 * Sets the kinematic flag of the hanging bodies that still exist.
 */
#include "game/targets/RopePin.h"

#include "platform/rigidbody/Rigidbody.h"

namespace duel {

void RopePin::Hold(bool held) {
    for (const Ref<Rigidbody>& ref : hanging) {
        if (Rigidbody* body = ref.Get()) body->SetKinematic(held);
    }
}

}  // namespace duel
