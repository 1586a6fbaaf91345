#pragma once
// GameManagerHooks: where the level controller hands over to the game's other
// subsystems (cameras and slow motion, encounters and the walk, the
// skin shop). Each hook that is not set does nothing (a query hook answers false),
// so a level runs with whichever of those subsystems the game has.

#include <functional>

namespace duel {

class GameManagerShooter;
class GameObject;
class Transform;

struct GameManagerHooks {
    // Slow motion of `duration` seconds centred on `target` ("Headshot", "ExplosiveHit").
    std::function<void(GameObject* target, float duration)> slowMotion;
    // The skin shop adapter is told that a game started.
    std::function<void()> gameStarted;
    // The encounter path of a loaded backdrop scene: wiring its encounters
    // (under `root`), then registering the walk's listeners and finding the shop.
    std::function<void(Transform& root)> wireEncounters;
    std::function<void()> registerEncounterListeners;
    // Setting up the current encounter (spawn points, extra enemies) and the cameras' targets.
    std::function<void()> initializeEncounter;
    std::function<void()> determineCameraTargets;
    // An enemy's own walk in along the path of its spawn point.
    std::function<void(GameManagerShooter& enemy)> startEnemyWalk;
    // "LeaveInGameShop": the shop closes and the walk resumes.
    std::function<void()> leaveInGameShop;
};

}  // namespace duel
