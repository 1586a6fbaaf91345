#pragma once
// RopeController: a rope that a hit releases. Any hit disables `ropePin` (the RopePin
// that holds the rope; may be none), so that the rope and what hangs on it fall. Its
// body parts are the bodies under the rope's object.

#include "game/combat/IDamageable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class RopePin;

class RopeController : public Component, public IDamageable {
  public:
    Ref<RopePin> ropePin;

    GameObject& damageableObject() override { return gameObject(); }
    void RegisterHit(Rigidbody* rigidbody, const glm::vec3& contactPoint,
                     IDamaging* damagingObject) override;
    bool IsRigidbodyPartOf(const Rigidbody* rigidbody) const override;
};

}  // namespace duel
