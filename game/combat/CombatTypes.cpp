#include "game/combat/CombatTypes.h"

#include "game/combat/DespawnMe.h"
#include "game/combat/HeadwearRepresentation.h"
#include "game/combat/NeedleShotFragmentController.h"
#include "game/combat/NeedleShotFragmentSpawner.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/combat/WeaponRepresentation.h"
#include "platform/animation/Animator.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/graphics/LineRenderer.h"

namespace duel {

namespace {

void RegisterEffects(TypeRegistry& r) {
    r.Component<TrajectoryLineController>("TrajectoryLineController")
        .Field("lineRenderer", &TrajectoryLineController::lineRenderer)
        .Field("originTransform", &TrajectoryLineController::originTransform)
        .Field("lineWidth", &TrajectoryLineController::lineWidth)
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

void RegisterCombatProjectileTypes(TypeRegistry& registry) { RegisterEffects(registry); }

}  // namespace duel
