/*
 * Binds the names used in asset data to members of the target, effect and drop components, so that
 * data can set their fields and wire calls to their methods. RegisterTargetTypes is the way in: it
 * passes one registry to two file-local helpers, which hand over member pointers and touch no
 * component instance. The strings are independent of the C++ identifiers, so renaming a member
 * leaves data working, while changing a string changes what data has to say.
 */
#include "game/targets/TargetTypes.h"

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/targets/ChangeChanceAlongAxis.h"
#include "game/targets/CurrencyDropItem.h"
#include "game/targets/DestroyedChunksController.h"
#include "game/targets/ExplosionController.h"
#include "game/targets/MultiRigidBodyController.h"
#include "game/targets/MultiShootableTargetController.h"
#include "game/targets/PoolSpawnHandler.h"
#include "game/targets/RopeController.h"
#include "game/targets/RopePin.h"
#include "game/targets/ShootableTargetController.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/graphics/Renderer.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

namespace {

void RegisterTargets(TypeRegistry& r) {
    using T = ShootableTargetController;
    // State such as hidden, currentTimesDropped and sentDefeatEvent is bound beside the settings,
    // so data can give it a starting value too. Of the events, onHitEvent and onDestroyEvent are
    // bound; onHit is a Signal and is left to code. RegisterHit is not among the bound methods.
    r.Component<T>("ShootableTargetController")
        .Field("physicsBody", &T::physicsBody)
        .Field("currentHealth", &T::currentHealth)
        .Field("startingHealth", &T::startingHealth)
        .Field("damagePerHit", &T::damagePerHit)
        .Field("forcePerHit", &T::forcePerHit)
        .Field("impact", &T::impact)
        .Field("impactOnDestroy", &T::impactOnDestroy)
        .Field("spawnImpactAtContactPoint", &T::spawnImpactAtContactPoint)
        .Field("impactSfx", &T::impactSfx)
        .Field("dropItem", &T::dropItem)
        .Field("dropItemsPerHit", &T::dropItemsPerHit)
        .Field("dropItemsOnDestroy", &T::dropItemsOnDestroy)
        .Field("maxDropTimes", &T::maxDropTimes)
        .Field("allItemsDropped", &T::allItemsDropped)
        .Field("onlyTarget", &T::onlyTarget)
        .Field("currentEnemy", &T::currentEnemy)
        .Field("shootableTargetName", &T::shootableTargetName)
        .Field("destroy", &T::destroy)
        .Field("hideInsteadOfDestroy", &T::hideInsteadOfDestroy)
        .Field("meshRenderer", &T::meshRenderer)
        .Field("interactiveObject", &T::interactiveObject)
        .Field("constrainAlongPlane", &T::constrainAlongPlane)
        .Field("ignoreOpponentShots", &T::ignoreOpponentShots)
        .Field("deflectIfBullet", &T::deflectIfBullet)
        .Field("lastDeflectedBullet", &T::lastDeflectedBullet)
        .Field("shooter", &T::shooter)
        .Field("opponents", &T::opponents)
        .Field("damageMultiplier", &T::damageMultiplier)
        .Field("onHitEvent", &T::onHitEvent)
        .Field("onDestroyEvent", &T::onDestroyEvent)
        .Field("hidden", &T::hidden)
        .Field("currentTimesDropped", &T::currentTimesDropped)
        .Field("player", &T::player)
        .Field("opponent", &T::opponent)
        .Field("sentDefeatEvent", &T::sentDefeatEvent)
        .Method("Despawn", &T::Despawn)
        .Method("TransferOwnership", &T::TransferOwnership)
        .Method("ReceiveOwnership", &T::ReceiveOwnership);

    using M = MultiShootableTargetController;
    // Fields only: no method of this type is bound here for wired calls.
    r.Component<M>("MultiShootableTargetController")
        .Field("shootableTargets", &M::shootableTargets)
        .Field("targetsExist", &M::targetsExist)
        .Field("currentHealth", &M::currentHealth)
        .Field("currentEnemy", &M::currentEnemy)
        .Field("shootableTargetName", &M::shootableTargetName)
        .Field("sentDefeatEvent", &M::sentDefeatEvent);
}

void RegisterEffects(TypeRegistry& r) {
    using E = ExplosionController;
    // Explode is overloaded, so a bare &E::Explode would be ambiguous; each cast picks one
    // signature. Both overloads go in under the same name, one taking a target and one taking
    // nothing.
    r.Component<E>("ExplosionController")
        .Field("shooter", &E::shooter)
        .Field("opponents", &E::opponents)
        .Field("damageMultiplier", &E::damageMultiplier)
        .Field("explosionDamageMultiplier", &E::explosionDamageMultiplier)
        .Field("explosionRadius", &E::explosionRadius)
        .Field("explosionForce", &E::explosionForce)
        .Field("exploded", &E::exploded)
        .Method("Explode", static_cast<void (E::*)(ShootableTargetController*)>(&E::Explode))
        .Method("Explode", static_cast<void (E::*)()>(&E::Explode))
        .Method("Despawn", &E::Despawn);

    r.Component<DestroyedChunksController>("DestroyedChunksController")
        .Field("chunks", &DestroyedChunksController::chunks)
        .Field("originalChunkPositions", &DestroyedChunksController::originalChunkPositions)
        .Field("originalChunkRotations", &DestroyedChunksController::originalChunkRotations)
        .Method("Init", &DestroyedChunksController::Init);
    // SetKinematic is passed without a cast, which compiles only while it has a single overload; a
    // second one would need casts like those for Explode.
    r.Component<MultiRigidBodyController>("MultiRigidBodyController")
        .Field("rigidBodies", &MultiRigidBodyController::rigidBodies)
        .Method("SetKinematic", &MultiRigidBodyController::SetKinematic);

    using C = CurrencyDropItem;
    // Reinitialize and Collect are bound by name so that events filled in data can call them on a
    // drop.
    r.Component<C>("CurrencyDropItem")
        .Field("rigidBody", &C::rigidBody)
        .Field("boxCollider", &C::boxCollider)
        .Field("beingCollected", &C::beingCollected)
        .Field("target", &C::target)
        .Field("cashValue", &C::cashValue)
        .Field("reward", &C::reward)
        .Method("Reinitialize", &C::Reinitialize)
        .Method("Collect", &C::Collect);

    // Binds both an event to fill and a method to call, so this type can stand at either end of a
    // wired call.
    r.Component<PoolSpawnHandler>("PoolSpawnHandler")
        .Field("onSpawned", &PoolSpawnHandler::onSpawned)
        .Method("Spawned", &PoolSpawnHandler::Spawned);
    // Rope and pin expose fields alone; data connects them by reference.
    r.Component<RopeController>("RopeController").Field("ropePin", &RopeController::ropePin);
    r.Component<RopePin>("RopePin").Field("hanging", &RopePin::hanging);

    using A = ChangeChanceAlongAxis;
    // The two limits are flat pairs of keys, lower with lowerType and upper with upperType, not
    // nested objects.
    r.Component<A>("ChangeChanceAlongAxis")
        .Field("axis", &A::axis)
        .Field("lower", &A::lower)
        .Field("lowerType", &A::lowerType)
        .Field("upper", &A::upper)
        .Field("upperType", &A::upperType);
}

}  // namespace

// A new component type needs an entry in one of the two helpers, under the string that data will
// use as its type.
void RegisterTargetTypes(TypeRegistry& registry) {
    RegisterTargets(registry);
    RegisterEffects(registry);
}

}  // namespace duel
