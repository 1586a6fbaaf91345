#pragma once
// The area effects left where a powerup's bullet ends (burns, freezes): spawned from
// the pool at the point, unturned. A template without the controller is spawned and
// left alone (its own lifetime ends it), so the caller gets null.

#include <glm/vec3.hpp>

#include "platform/assets/TemplateRef.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/pool/ObjectPool.h"

namespace duel {

template <class Controller>
Controller* SpawnAreaEffect(World& world, TemplateRef effect, const glm::vec3& point) {
    GameObject* spawned = world.Get<ObjectPool>().Spawn(effect, point, IdentityRotation());
    return spawned ? spawned->GetComponent<Controller>() : nullptr;
}

}  // namespace duel
