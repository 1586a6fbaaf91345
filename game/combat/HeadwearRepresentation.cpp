/*
 * Looks for a renderer only when meshRenderer is still empty on waking.
 */
#include "game/combat/HeadwearRepresentation.h"

#include "platform/core/GameObject.h"

namespace duel {

void HeadwearRepresentation::Awake() {
    if (!meshRenderer) meshRenderer = gameObject().GetComponentInChildren<MeshRenderer>();
}

}  // namespace duel
