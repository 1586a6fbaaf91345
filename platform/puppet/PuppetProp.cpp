/*
 * Finds the prop's body on its own object, and on destruction makes the holding mount drop its
 * joint and references.
 */
#include "platform/puppet/PuppetProp.h"

#include "platform/core/GameObject.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

Rigidbody* PuppetProp::rigidbody() const {
    return gameObject().GetComponent<Rigidbody>();
}

void PuppetProp::OnDestroy() {
    if (PuppetPropMuscle* holder = holder_.Get()) holder->Forget();
    holder_.Reset();
}

}  // namespace duel
