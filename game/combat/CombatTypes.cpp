/*
 * Binds the names written in template data to C++ members, so that bullets, aiming lines, effects
 * and needle fragments can be built and wired from data. One public function passes the caller's
 * registry to two file-local helpers, and each opens a component entry and chains its fields and
 * methods onto it. Nothing is kept here; the registry is the only thing changed. The quoted names
 * are the contract with the data: a C++ member can be renamed freely, but changing its string
 * breaks the templates that use it.
 */
#include "game/combat/CombatTypes.h"

#include "game/combat/BulletController.h"
#include "game/combat/DespawnMe.h"
#include "game/combat/HeadwearRepresentation.h"
#include "game/combat/NeedleShotFragmentController.h"
#include "game/combat/NeedleShotFragmentSpawner.h"
#include "game/combat/RicochetBulletController.h"
#include "game/combat/ShooterController.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/combat/WeaponRepresentation.h"
#include "platform/animation/Animator.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

namespace {

void RegisterBullets(TypeRegistry& r) {
    // Some of these fields hold the state of one flight, so a value given in data does not last:
    // Init() empties `opponents`, sets both flags to false and copies `radius` from the capsule
    // when there is one. `onHit` is listed because its wired calls belong to the template, while
    // `onImpact` is left out, being filled by code and cleared as each flight ends.
    r.Component<BulletController>("BulletController")
        .Field("velocity", &BulletController::velocity)
        .Field("shooter", &BulletController::shooter)
        .Field("opponents", &BulletController::opponents)
        .Field("damageMultiplier", &BulletController::damageMultiplier)
        .Field("bulletImpact", &BulletController::bulletImpact)
        .Field("attachables", &BulletController::attachables)
        .Field("rb", &BulletController::rb)
        .Field("radius", &BulletController::radius)
        .Field("bulletTrail", &BulletController::bulletTrail)
        .Field("bulletTrailParticleSystem", &BulletController::bulletTrailParticleSystem)
        .Field("onHit", &BulletController::onHit)
        .Field("spawnedBulletImpact", &BulletController::spawnedBulletImpact)
        .Field("attached", &BulletController::attached)
        .Method("Init", &BulletController::Init)
        .Method("Despawn", &BulletController::Despawn);
    // Base brings in the bullet's own entries, so only the ricochet members are listed here.
    r.Component<RicochetBulletController>("RicochetBulletController")
        .Base<BulletController>()
        .Field("maxRicochets", &RicochetBulletController::maxRicochets)
        .Field("ricochetDone", &RicochetBulletController::ricochetDone)
        .Field("collidedOnce", &RicochetBulletController::collidedOnce);
}

void RegisterEffects(TypeRegistry& r) {
    // Positive() qualifies the field named just before it, `lineWidth`, so it must stay directly
    // after that one.
    r.Component<TrajectoryLineController>("TrajectoryLineController")
        .Field("lineRenderer", &TrajectoryLineController::lineRenderer)
        .Field("originTransform", &TrajectoryLineController::originTransform)
        .Field("lineWidth", &TrajectoryLineController::lineWidth)
        .Positive()
        .Field("alpha", &TrajectoryLineController::alpha)
        .Field("aim", &TrajectoryLineController::aim)
        .Field("color", &TrajectoryLineController::color)
        .Field("originalColor", &TrajectoryLineController::originalColor)
        .Field("turnedOn", &TrajectoryLineController::turnedOn)
        .Method("Show", &TrajectoryLineController::Show)
        .Method("Hide", &TrajectoryLineController::Hide)
        .Method("Blink", &TrajectoryLineController::Blink);

    r.Component<WeaponRepresentation>("WeaponRepresentation")
        .Field("flashHandler", &WeaponRepresentation::flashHandler)
        .Method("Flash", &WeaponRepresentation::Flash);
    r.Component<HeadwearRepresentation>("HeadwearRepresentation")
        .Field("meshRenderer", &HeadwearRepresentation::meshRenderer);

    // A `timer` set in data is lost, as enabling the object restarts the clock. The two durations
    // run on different clocks: at half game speed a `deathtimer` of 1.5 takes 3 real seconds,
    // while a `despawnTimer` of 0.5 still takes 0.5.
    r.Component<despawnMe>("despawnMe")
        .Field("timer", &despawnMe::timer)
        .Field("deathtimer", &despawnMe::deathtimer)
        .Field("Anim", &despawnMe::Anim)
        .Field("despawnTimer", &despawnMe::despawnTimer)
        .Field("isDespawning", &despawnMe::isDespawning)
        .Method("ResetTimer", &despawnMe::ResetTimer)
        .Method("Despawn", &despawnMe::Despawn);

    r.Component<NeedleShotFragmentSpawner>("NeedleShotFragmentSpawner")
        .Field("spawnTemplate", &NeedleShotFragmentSpawner::spawnTemplate)
        .Method("Spawn", &NeedleShotFragmentSpawner::Spawn);
    r.Component<NeedleShotFragmentController>("NeedleShotFragmentController")
        .Field("spawner", &NeedleShotFragmentController::spawner);
}

}  // namespace

// A new projectile component must be added to one of these two helpers before templates can name
// it through this function.
void RegisterCombatProjectileTypes(TypeRegistry& registry) {
    RegisterBullets(registry);
    RegisterEffects(registry);
}

}  // namespace duel
