/*
 * Adds this frame's axis readings to the object's position along its own right and up, so turning
 * the object turns its movement too.
 */
#include "game/universe/Controls.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace duel {

void Controls::LateUpdate() {
    const Input& input = world().Get<Input>();
    Transform& t = transform();
    t.SetPosition(t.position() + t.right() * input.GetAxis("Horizontal") +
                  t.up() * input.GetAxis("Vertical"));
}

}  // namespace duel
