/*
 * Spawns a powerup's bullet in place of a fired one, copies the flight data across and then ends
 * the fired bullet. The fired bullet is read up to HandFlightTo, so it has to be ended last, and a
 * failed spawn returns before it is changed.
 */
#include "game/powerups/ShotReplacement.h"

#include "game/combat/BulletController.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"

namespace duel {

BulletController* ReplaceShot(BulletController& fired, TemplateRef replacement,
                              const ShotReplacement& how,
                              BulletImpactCallbacks::Callback onImpact) {
    ObjectPool& pool = fired.world().Get<ObjectPool>();
    const Transform& at = fired.transform();
    GameObject* spawned = pool.Spawn(replacement, at.position(), at.rotation());
    BulletController* r = spawned ? spawned->GetComponent<BulletController>() : nullptr;
    if (!r) {
        if (spawned) {
            log::Warning("Powerup bullet template '{}' holds no BulletController; the shot is kept",
                         replacement.id());
            pool.Despawn(spawned);
        }
        return nullptr;
    }
    r->velocity = fired.velocity * how.speedFactor;
    // A fired multiplier of 0.1 with a damageFactor of 0.75 gives 0.075, for example.
    r->damageMultiplier = fired.damageMultiplier * how.damageFactor;
    // The handler is added at most once, on one side of Init(); when how.init is false the choice
    // makes no difference.
    const bool before = how.subscribe == ShotReplacement::Subscribe::BeforeInit;
    if (onImpact && before) r->onImpact.Add(onImpact);
    if (how.init) r->Init();
    if (onImpact && !before) r->onImpact.Add(std::move(onImpact));
    // Copied after Init(), so Init() cannot count on having the fired bullet's opponents or
    // shooter.
    r->opponents = fired.opponents;
    r->shooter = fired.shooter;
    // Before the fired bullet ends: its shooter's shot and a slow motion following it go
    // on with the replacement.
    fired.HandFlightTo(*r);
    if (how.firedEndsByDespawn) {
        fired.Despawn();
    } else {
        pool.Despawn(&fired.gameObject());
    }
    return r;
}

}  // namespace duel
