/*
 * Answers a hit by disabling the pin, whatever caused it, and claims the bodies at or below its
 * object as its own.
 */
#include "game/targets/RopeController.h"

#include "game/targets/RopePin.h"
#include "platform/core/GameObject.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

void RopeController::RegisterHit(Rigidbody* /*rigidbody*/, const glm::vec3& /*contactPoint*/,
                                 IDamaging* /*damagingObject*/) {
    if (RopePin* pin = ropePin.Get()) pin->SetEnabled(false);
}

bool RopeController::IsRigidbodyPartOf(const Rigidbody* rigidbody) const {
    if (!rigidbody) return false;
    // Inactive bodies count too, and the search is made afresh so that bodies added later are
    // found.
    for (const Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true)) {
        if (body == rigidbody) return true;
    }
    return false;
}

}  // namespace duel
