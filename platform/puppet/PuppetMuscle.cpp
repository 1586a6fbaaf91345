/*
 * Looks up the muscle's body and collider on its own object at each call; nothing is cached, and
 * either may be null.
 */
#include "platform/puppet/PuppetMuscle.h"

#include "platform/core/GameObject.h"
#include "platform/puppet/Puppet.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

Rigidbody* PuppetMuscle::rigidbody() const {
    return gameObject().GetComponent<Rigidbody>();
}

Collider* PuppetMuscle::collider() const {
    return gameObject().GetComponent<Collider>();
}

}  // namespace duel
