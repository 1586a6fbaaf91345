#pragma once
// EncounterShooter: a shooter as the encounters and the walk drive it, on top of what
// the level controller itself asks of it (GameManagerShooter).
//
// The level controller holds its shooters as GameManagerShooter; the encounter rules
// reach these further operations through dynamic_cast, so a shooter that does not
// offer them simply takes no part in the walk (the steps that need it are skipped).
// The combat module's shooter (or its adapter) implements them with its operations of
// the same names.

#include "game/data/GameManagerShooter.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class PathFollower;

class EncounterShooter : public GameManagerShooter {
  public:
    // Walking along a path (SetMoving(true) until stopped, LookAtShop).
    virtual bool Moving() const = 0;
    // Stops and faces `shop` over 0.5 s (null: only stops).
    virtual void LookAtShop(Transform* shop) = 0;
    virtual int HealthStages() const = 0;
    virtual void SetHealthStages(int stages) = 0;
    // The maximum health (float).
    virtual float BaseMaxHealth() const = 0;
    // The opponent it turns to and fires at.
    virtual void SetOpposingShooter(GameManagerShooter* opponent) = 0;
    // The player's further opponents (the extra enemies of an encounter).
    virtual void ClearOtherOpposingShooters() = 0;
    virtual void AddOtherOpposingShooter(GameManagerShooter* opponent) = 0;
    virtual void SetCachedSpawnPoint(Transform* spawn) = 0;
    // The component that walks it along a path; null without one.
    virtual PathFollower* Follower() const = 0;
    // Several enemies in one encounter: the wait between shots is stretched and each
    // bullet's damage scaled.
    virtual void SetShotWaitTimeMultiplier(float value) = 0;
    virtual void SetDamageMultiplier(float value) = 0;
    // The health values an extra enemy shows (its entry of the level controller's
    // otherCurrentEnemyData).
    virtual void SetSOHealthVariables(SharedRef<float> currentHealth,
                                      SharedRef<float> baseMaxHealth,
                                      SharedRef<float> currentHealthNormalized) = 0;
};

// The shooter's encounter side; null for none or a shooter that has none.
inline EncounterShooter* AsEncounterShooter(GameManagerShooter* shooter) {
    return dynamic_cast<EncounterShooter*>(shooter);
}

}  // namespace duel
