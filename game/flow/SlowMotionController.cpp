/*
 * Finds the level controller, attaches to it while enabled, and passes slow motion requests on to
 * it with this component's settings.
 */
#include "game/flow/SlowMotionController.h"

#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {

GameManager* SlowMotionController::Controller() {
    // A found controller is kept in gameManager, so later calls skip the search.
    if (!gameManager) gameManager = gameObject().GetComponent<GameManager>();
    if (!gameManager) {
        if (GameObject* tagged = world().FindWithTag("GameManager"))
            gameManager = tagged->GetComponent<GameManager>();
    }
    return gameManager.Get();
}

void SlowMotionController::SetSlowMotionCamera(float duration, GameObject* target) {
    if (GameManager* gm = Controller()) {
        gm->StartSlowMotion(target, duration, settings);
    }
}

void SlowMotionController::OnEnable() {
    if (GameManager* gm = Controller()) gm->AttachSlowMotion(*this);
}

void SlowMotionController::OnDisable() {
    // Uses the stored reference, since disabling should not start a new search.
    if (GameManager* gm = gameManager.Get()) gm->DetachSlowMotion(*this);
}

}  // namespace duel
