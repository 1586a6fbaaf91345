// GameManager: the slow motion's questions about the fight, answered by the
// shooters the level controller holds.

#include "game/data/EncounterShooter.h"
#include "game/flow/GameManager.h"
#include "game/flow/SlowMotionController.h"

namespace duel {

SlowMotionHooks GameManager::ShooterSlowMotionHooks() {
    SlowMotionHooks answers;
    answers.firstOpponentOf = [self = Ref<GameManager>(this)](GameObject& shot) -> GameObject* {
        GameManager* gm = self.Get();
        if (!gm) return nullptr;
        std::vector<GameManagerShooter*> shooters{gm->playerShooter.Get(), gm->enemyShooter.Get()};
        for (const Ref<GameManagerShooter>& other : gm->otherEnemyShooters)
            shooters.push_back(other.Get());
        for (GameManagerShooter* shooter : shooters) {
            if (!shooter) continue;
            if (GameObject* opponent = shooter->FirstOpponentOfShot(shot)) return opponent;
        }
        return nullptr;
    };
    // Walking is moving along a path, which only a shooter that takes part in the walk does.
    answers.isWalking = [](const GameManagerShooter& shooter) {
        const auto* walker = dynamic_cast<const EncounterShooter*>(&shooter);
        return walker != nullptr && walker->Moving();
    };
    answers.isStumbling = [](const GameManagerShooter& shooter) { return shooter.Stumbling(); };
    return answers;
}

void GameManager::PlugShootersInto(SlowMotionController& controller) {
    SlowMotionHooks mine = ShooterSlowMotionHooks();
    SlowMotionHooks& theirs = controller.shooterHooks;
    if (!theirs.firstOpponentOf) theirs.firstOpponentOf = std::move(mine.firstOpponentOf);
    if (!theirs.isWalking) theirs.isWalking = std::move(mine.isWalking);
    if (!theirs.isStumbling) theirs.isStumbling = std::move(mine.isStumbling);
}

}  // namespace duel
