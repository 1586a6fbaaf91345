/*
 * Counts game time in Update until Despawn ends the effect, either at once through ReturnToPool or
 * after the ReturnAfter routine has waited. isDespawning stops the clock during that wait, so
 * Update does not call Despawn every frame and restart it.
 */
#include "game/combat/DespawnMe.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

void despawnMe::ResetTimer() {
    isDespawning = false;
    timer = 0.0f;
    StopRoutine(pendingReturn_);
    pendingReturn_ = {};
}

void despawnMe::Update() {
    if (isDespawning) return;
    timer += world().time().deltaTime();
    if (deathtimer <= timer) Despawn();
}

void despawnMe::Despawn() {
    // An effect already back in the pool (or switched off) has nothing to end.
    if (!gameObject().activeInHierarchy()) return;
    if (despawnTimer > 0.0f) {
        isDespawning = true;
        if (Animator* animator = Anim.Get()) animator->SetTrigger(ANIMATOR_DESPAWN_TRIGGER);
        // A second Despawn during the wait replaces the pending return, so at most one is
        // outstanding and the wait starts over.
        StopRoutine(pendingReturn_);
        pendingReturn_ = StartRoutine(ReturnAfter(despawnTimer));
        return;
    }
    ReturnToPool();
}

Routine despawnMe::ReturnAfter(float seconds) {
    co_await WaitRealtime(seconds);
    // State is cleared first, since the object leaves play in ReturnToPool.
    pendingReturn_ = {};
    isDespawning = false;
    ReturnToPool();
}

void despawnMe::ReturnToPool() {
    GameObject& go = gameObject();
    ObjectPool& pool = world().Get<ObjectPool>();
    if (pool.IsSpawned(&go)) {
        pool.Despawn(&go);
    } else {
        go.SetActive(false);
    }
}

bool despawnMe::IsPlaying() const {
    return gameObject().activeInHierarchy() && timer < deathtimer;
}

}  // namespace duel
