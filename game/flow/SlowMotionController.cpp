#include "game/flow/SlowMotionController.h"

#include "game/flow/CameraTargets.h"
#include "game/flow/GameManager.h"
#include "game/flow/SlowMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {

GameManager* SlowMotionController::Controller() {
    if (!gameManager) gameManager = gameObject().GetComponent<GameManager>();
    if (!gameManager) {
        if (GameObject* tagged = world().FindWithTag("GameManager"))
            gameManager = tagged->GetComponent<GameManager>();
    }
    return gameManager.Get();
}

void SlowMotionController::SetSlowMotionCamera(float duration, GameObject* target) {
    if (GameManager* gm = Controller()) {
        gm->StartRoutine(SlowMotionSequence(*gm, target, duration, shooterHooks, settings));
    }
}

void SlowMotionController::OnEnable() {
    GameManager* gm = Controller();
    if (!gm) return;
    // The hooks hold this component weakly: once it is gone they do nothing.
    Ref<SlowMotionController> self(this);
    gm->hooks.slowMotion = [self](GameObject* target, float duration) {
        if (SlowMotionController* c = self.Get()) c->SetSlowMotionCamera(duration, target);
    };
    gm->hooks.determineCameraTargets = [self] {
        if (SlowMotionController* c = self.Get(); c && c->gameManager)
            DetermineCameraTargets(*c->gameManager);
    };
}

void SlowMotionController::OnDisable() {
    if (GameManager* gm = gameManager.Get()) {
        gm->hooks.slowMotion = nullptr;
        gm->hooks.determineCameraTargets = nullptr;
    }
}

}  // namespace duel
