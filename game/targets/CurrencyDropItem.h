#pragma once
// CurrencyDropItem: a coin dropped by a shootable target. Reinitialize() (at each drop)
// gives the body a random mass in [0.1, 2] kg, gravity and the collider, scale 1, and
// aims it at a point just in front of the main camera (0.55 m up, 1.5 m along its view);
// after 1 s of real time the coin stops being physical and flies there, shrinking to 0.4,
// over 0.75 to 1.25 s (ease-in quadratic), then Collect() pays `cashValue` into `reward`
// and returns the coin to the pool (with a soft haptic half of the time).
//
// The pending flight belongs to one drop: a new Reinitialize() or the pool taking the
// coin back cancels it.

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/pool/IPoolable.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class BoxCollider;
class Rigidbody;

class CurrencyDropItem : public Component, public IPoolable {
  public:
    Ref<Rigidbody> rigidBody;
    Ref<BoxCollider> boxCollider;
    bool beingCollected = false;
    glm::vec3 target{0.0f};  // world position the coin flies to
    int cashValue = 5;
    SharedRef<float> reward;  // the reward being collected

    void Reinitialize();
    void Collect();

    void OnDespawn() override;

  private:
    void FlyToTarget();
    void KillFlight();
    bool collecting_ = false;
};

}  // namespace duel
