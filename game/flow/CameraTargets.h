#pragma once
// The default fight camera's targets: the player and the enemies still in the
// fight, framed together through the camera's target group.
//
// The game's rule: the player counts fully (weight 1, radius 1 world unit); each of
// the n enemies counts 1 / (n + 1) with radius 1.5, so that the player stays near
// the middle of the frame however many enemies stand opposite.

#include <vector>

#include "platform/camera/TargetGroup.h"

namespace duel {

class GameManager;
class Transform;

// The members for the player's transform (may be null: it is still listed, and
// the group skips a missing member) and the enemies' transforms, in that order.
std::vector<TargetGroup::Target> CameraTargetsFor(Transform* player,
                                                  const std::vector<Transform*>& enemies);

// Rebuilds the level controller's defaultVirtualCameraTargetGroup from its player
// and GetActiveAndAliveEnemyShooters(). Does nothing without a target group.
void DetermineCameraTargets(GameManager& gameManager);

}  // namespace duel
