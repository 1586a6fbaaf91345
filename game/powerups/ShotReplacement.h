#pragma once
// ShotReplacement: how a powerup swaps the bullet a shot fired for one of its own
// template. The replacement is spawned where the fired bullet is, with its rotation,
// flies at the fired velocity x `speedFactor` and carries the fired multiplier (which
// already holds the shooter's) x `damageFactor`; it takes the fired bullet's
// opponents and shooter, and the fired bullet hands its flight to it (its shooter's
// `lastBulletShot` and a headshot's slow motion follow the replacement). Then the fired
// bullet ends.
//
// The powerups differ in three steps: whether the replacement is initialised (a big
// bullet is not: it keeps its rotation, starts no trail and keeps the per-flight
// flags and radius its last flight left), when their end-of-flight handler is added
// (before or after Init(), which matters for what Init() resets), and whether the fired
// bullet ends by its own Despawn() (its impact and end-of-flight steps) or goes
// straight back to the pool.

#include "game/combat/BulletImpactCallbacks.h"
#include "platform/assets/TemplateRef.h"

namespace duel {

class BulletController;

struct ShotReplacement {
    enum class Subscribe { BeforeInit, AfterInit };

    float speedFactor = 1.0f;
    float damageFactor = 1.0f;
    bool init = true;
    Subscribe subscribe = Subscribe::AfterInit;
    // false: the pool takes the fired bullet back without its end-of-flight steps.
    bool firedEndsByDespawn = true;
};

// The replacement bullet, or null (the fired bullet left alone) when `replacement`
// spawns nothing or holds no BulletController; such an object goes back to the pool.
// `onImpact` may be empty.
BulletController* ReplaceShot(BulletController& fired, TemplateRef replacement,
                              const ShotReplacement& how,
                              BulletImpactCallbacks::Callback onImpact = {});

}  // namespace duel
