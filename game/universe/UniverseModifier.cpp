/*
 * Overwrites the referenced field's whole speed vector, x and y included; an empty reference is
 * skipped.
 */
#include "game/universe/UniverseModifier.h"

namespace duel {

void UniverseModifier::Start() {
    if (Universe* u = universe.Get()) u->SetSpeed(glm::vec3(0.0f));
}

void UniverseModifier::SetSpeed(float s) {
    if (Universe* u = universe.Get()) u->SetSpeed(glm::vec3(0.0f, 0.0f, s));
}

}  // namespace duel
