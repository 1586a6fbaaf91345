/*
 * Turns the object's position on one axis into the chances of two object types at each update.
 * Nothing is remembered in between, so the chances follow the object in both directions.
 */
#include "game/targets/ChangeChanceAlongAxis.h"

#include "game/universe/ObjectType.h"
#include "game/universe/Universe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace duel {

void ChangeChanceAlongAxis::Update() {
    if (lowerType.empty() || upperType.empty() || axis < 0 || axis > 2) return;
    Universe* universe = gameObject().GetComponent<Universe>();
    if (!universe) return;
    ObjectType* low = universe->GetObjectType(lowerType);
    ObjectType* high = universe->GetObjectType(upperType);
    const float p = transform().position()[axis];
    // The order of the writes matters only when both names are the same kind.
    if (p <= lower || p >= upper) {
        const bool below = p <= lower;
        if (low) low->chance = below ? 1.0f : 0.0f;
        if (high) high->chance = below ? 0.0f : 1.0f;
        return;
    }
    // Equal or reversed bounds end in the branch above, so the divisor is positive here: with
    // lower 10, upper 30 and p 15, t is 0.25, high gets 0.25 and low 0.75.
    const float t = (p - lower) / (upper - lower);
    if (high) high->chance = t;
    if (low) low->chance = 1.0f - t;
}

}  // namespace duel
