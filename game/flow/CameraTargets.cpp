/*
 * Builds a weighted target list from the player and the living enemies and puts it in place of the
 * group's old one. DetermineCameraTargets collects the transforms from the level controller, while
 * CameraTargetsFor works from its arguments alone.
 */
#include "game/flow/CameraTargets.h"

#include "game/flow/GameManager.h"
#include "platform/core/Transform.h"

namespace duel {

namespace {

constexpr float kPlayerWeight = 1.0f;
constexpr float kPlayerRadius = 1.0f;
constexpr float kEnemyRadius = 1.5f;

}  // namespace

std::vector<TargetGroup::Target> CameraTargetsFor(Transform* player,
                                                  const std::vector<Transform*>& enemies) {
    std::vector<TargetGroup::Target> targets;
    targets.reserve(enemies.size() + 1);
    targets.push_back({player, kPlayerWeight, kPlayerRadius});
    // Two enemies weigh 1/3 each, 2/3 together; the sum n / (n + 1) stays below the player's 1.
    const float enemyWeight = 1.0f / (static_cast<float>(enemies.size()) + 1.0f);
    for (Transform* enemy : enemies) targets.push_back({enemy, enemyWeight, kEnemyRadius});
    return targets;
}

void DetermineCameraTargets(GameManager& gameManager) {
    TargetGroup* group = gameManager.DefaultVirtualCameraTargetGroup();
    if (!group) return;
    std::vector<Transform*> enemies;
    for (ShooterController* enemy : gameManager.GetActiveAndAliveEnemyShooters())
        enemies.push_back(&enemy->transform());
    ShooterController* player = gameManager.PlayerShooter();
    // The whole list is replaced, so fallen enemies need no removal of their own.
    group->targets = CameraTargetsFor(player ? &player->transform() : nullptr, enemies);
}

}  // namespace duel
