// GameManager: the revive after a lost fight, offered by the user interface while
// CanBeRevived holds.

#include "game/flow/GameManager.h"

namespace duel {

void GameManager::DoRevivePlayer() {
    for (ShooterController* enemy : GetActiveAndAliveEnemyShooters()) {
        enemy->ResetAnimator(true);
        enemy->ResetArmSwing();
    }
    if (playerShooter) {
        playerShooter->Revive(1.0f);
        playerShooter->ResetAnimator(true);
        playerShooter->ResetArmSwing();
    }
    ActivatePlayers(true);
    SetCanBeRevived(false);
    // The stage and level were not advanced after the lost fight: it goes on in place.
    encounterOver = false;
}

}  // namespace duel
