#pragma once
// despawnMe: a pooled timed effect (muzzle flashes, impacts, trails) that returns
// itself to the ObjectPool when its lifetime runs out. The class keeps the lower-case
// name the effect templates know it by.
//
// Each time the object is enabled (every spawn from the pool) and on ResetTimer() the
// clock starts again from 0; every frame `timer` grows by the frame's game time, and
// once `deathtimer` <= `timer` the effect despawns: at once when `despawnTimer` is 0,
// otherwise after firing the animator trigger "despawn" (when `Anim` is set) and
// waiting `despawnTimer` seconds of real time for the despawn animation. A ResetTimer()
// during that wait cancels the pending return: the restarted effect lives its full
// lifetime again.
//
// An object the pool did not spawn (an effect placed directly in a scene, or a part of
// a pooled instance) is switched off instead, so that it does not ask the pool again
// every frame; Despawn() of an object that is not active does nothing.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

namespace duel {

class Animator;

class despawnMe : public Component {
  public:
    static constexpr const char* ANIMATOR_DESPAWN_TRIGGER = "despawn";

    float timer = 0.0f;         // seconds alive (game time)
    float deathtimer = 10.0f;   // lifetime, seconds
    Ref<Animator> Anim;         // plays the despawn animation; may be none
    float despawnTimer = 0.0f;  // seconds of despawn animation (real time)
    bool isDespawning = false;

    void ResetTimer();
    void Despawn();
    // The object is active and its lifetime has not run out.
    bool IsPlaying() const;

    void OnEnable() override { ResetTimer(); }
    void Update() override;

  private:
    Routine ReturnAfter(float seconds);
    void ReturnToPool();

    RoutineHandle pendingReturn_;
};

}  // namespace duel
