#include "game/flow/TutorialView.h"

#include "game/flow/SwingTutorialRules.h"
#include "platform/core/Transform.h"
#include "platform/graphics/MeshRenderer.h"

namespace duel {

void TutorialView::SetDistanceToAimTarget(float distance) {
    MeshRenderer* ring = swingTutorialAimTargetRing.Get();
    if (!ring) return;
    const SwingTutorialRingLook look = SwingTutorialRing(settings, distance);
    ring->transform().SetLocalScale(glm::vec3(look.scale));
    // The ring's own copy: the material asset may be shared with other renderers.
    ring->material().color = look.color;
}

}  // namespace duel
