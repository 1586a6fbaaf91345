#pragma once
// UniverseMovement: moves its own object backwards along the object's forward
// direction at `speed` world units per second of game time, every frame.
//
// `universe` is taken from the same object on the first frame (whatever data gave);
// `obj` is a companion object data may name. Neither steers the movement.

#include "game/universe/Universe.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace duel {

class UniverseMovement : public Component {
  public:
    Ref<Universe> universe;
    Ref<GameObject> obj;
    float speed = 2.0f;

    void Start() override;
    void Update() override;
};

}  // namespace duel
