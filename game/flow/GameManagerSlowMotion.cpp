// GameManager: the slow motion controller it hands slow motions and camera targets to,
// and what the slow motion asks of the shooters it holds.

#include "game/combat/ShooterController.h"
#include "game/flow/CameraTargets.h"
#include "game/flow/GameManager.h"
#include "game/flow/SlowMotionController.h"

namespace duel {

void GameManager::AttachSlowMotion(SlowMotionController& controller) {
    slowMotion_ = &controller;
}

void GameManager::DetachSlowMotion(SlowMotionController& controller) {
    if (slowMotion_.Get() == &controller) slowMotion_.Reset();
}

void GameManager::SetSlowMotion(GameObject* target, float duration) {
    if (SlowMotionController* controller = slowMotion_.Get())
        controller->SetSlowMotionCamera(duration, target);
}

void GameManager::DetermineCameraTargets() {
    if (slowMotion_) duel::DetermineCameraTargets(*this);
}

GameObject* GameManager::FirstOpponentOfShot(GameObject& shot) const {
    std::vector<ShooterController*> shooters{playerShooter.Get(), enemyShooter.Get()};
    for (const Ref<ShooterController>& other : otherEnemyShooters) shooters.push_back(other.Get());
    for (ShooterController* shooter : shooters) {
        if (!shooter) continue;
        if (GameObject* opponent = shooter->FirstOpponentOfShot(shot)) return opponent;
    }
    return nullptr;
}

}  // namespace duel
