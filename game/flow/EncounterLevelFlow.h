#pragma once
// EncounterLevelFlow: the level controller's part in a scene's encounters, the
// handlers it runs when the walk reaches its milestones. It acts on the GameManager
// (its shooters, cameras, fields and queries) and on one EncounterController (its
// encounters and the signals its path triggers raise). The GameManager owns it: it is
// made when a backdrop with an EncounterController loads and dropped once that
// controller is gone (Attached() false).
//
// Missing optional parts (a path, a follower, the transition camera, the shop) make
// their steps do nothing.

#include <vector>

#include "game/flow/EncounterShop.h"
#include "platform/base/Signal.h"
#include "platform/core/Ref.h"

namespace duel {

class EncounterController;
class GameManager;
class ShooterController;
class SplinePath;
class Transform;

class EncounterLevelFlow {
  public:
    EncounterLevelFlow(GameManager& gameManager, EncounterController& encounters);

    // A loaded backdrop scene (`root` its first root object): the player is put on the
    // player's path, the pool of extra enemies is sized, the current encounter set up
    // and the main enemy taken off any path.
    void WireScene(Transform& root);
    // The four listeners on the controller; with the InGameShop switch on, the shop
    // under the scene's first root object (OnShopReached only when there is one).
    void RegisterListeners();

    // The current encounter's spawn points and extra enemies.
    void InitializeEncounter();
    // The end of an enemy's set-up: off any path, then in along its spawn point's path.
    void StartEnemyWalk(ShooterController& enemy);
    // Extra enemies: as many in the pool as the largest encounter needs, in a
    // multi-enemy level (from the GameManager's enemyCharacterTemplate).
    void PreloadOtherEnemyShooters();
    // Every active and alive enemy gets the pace of its number.
    void SetMultipleEnemyShooterBalancing();

    // The four listeners.
    void OnMoveStart();
    void OnEncounterStart();
    void OnStop(SplinePath* path);
    void OnShopReached();
    // "LeaveInGameShop": the shop closes and the walk resumes.
    void LeaveInGameShop();

    // Both the level controller and the encounter controller are still there.
    bool Attached() const;

    // The in-game shop of the scene (null without one or with the switch off).
    EncounterShop* CurrentShop() const { return currentShop_.Get(); }

  private:
    ShooterController* Player() const;
    ShooterController* MainEnemy() const;
    // The extra enemies whose objects are active in the hierarchy.
    std::vector<ShooterController*> ActiveExtras() const;
    void SetTransitionCamera(bool on) const;
    void ShowMessage(const char* text) const;
    void SetBossHealthStages();

    Ref<GameManager> gm_;
    Ref<EncounterController> encounters_;
    Ref<EncounterShop> currentShop_;
    Connection encounterStart_;
    Connection moveStart_;
    Connection shopOpen_;
    Connection stop_;
};

}  // namespace duel
