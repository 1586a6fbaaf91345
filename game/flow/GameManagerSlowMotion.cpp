// GameManager: the slow motion of a decisive shot, the slow motion controller that
// starts it and rebuilds the cameras' targets, and what it asks of the shooters.
//
// The slow motion: the timed sequence that follows a decisive shot (a headshot, an
// explosive hit) in slow motion, run as a routine of the level controller
// (SlowMotionSequence).
//
// In order: the request flag `endSlowMotion` is cleared; the opponent the target
// (a bullet) flies at is noted; the enemies in the fight are noted for the whole
// sequence; "SlowMotionStart" is sent (source: the level controller's object); the
// bullet camera looks at the target and goes on, the default camera off; the
// player and those enemies stop fighting; currentTimeScale tweens down to
// slowMotionTimeScale. Then, `checks` times, once per duration / checks seconds of
// REAL time: when the target's object is no longer active itself and it flew at
// the main enemy (the level controller's FirstOpponentOfShot), the enemy camera replaces the bullet
// camera (a target that a powerup swapped for its own bullet is followed to that one,
// FollowedShot); when `endSlowMotion` is set it is cleared and the loop ends early. Afterwards
// currentTimeScale tweens back to defaultTimeScale, the camera target returns to
// the default camera target's position, the player (unless walking along a path) and
// the noted enemies (unless walking or stumbling) fight again (the enemies shooting at
// once), the bullet and enemy cameras go off and the default camera on,
// "SlowMotionEnd" is sent and `endSlowMotion` cleared.
//
// Two slow motions may overlap; each runs its own sequence on the shared fields.
// Every object is held weakly: a missing camera, target or shooter is skipped.

#include <vector>

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/flow/CameraTargets.h"
#include "game/flow/GameManager.h"
#include "game/flow/SlowMotionController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/time/RoutineWaits.h"
#include "platform/tween/TweenManager.h"

namespace duel {

namespace {

void SetCameraOn(const Ref<VirtualCamera>& camera, bool on) {
    if (VirtualCamera* c = camera.Get()) c->gameObject().SetActive(on);
}

// The slow motion's target, carried on to the bullet a powerup swaps it for (the shot's
// "Headshot" goes out before the powerup replaces its bullet): the bullet camera, when
// it looks at the target, looks at the bullet that flies, and the sequence's checks ask
// after that one. Lives in the sequence's frame (it connects to the bullet by address).
class FollowedShot {
  public:
    FollowedShot(GameObject* target, Ref<VirtualCamera> camera)
        : target_(target), camera_(std::move(camera)) {
        Watch();
    }
    FollowedShot(const FollowedShot&) = delete;
    FollowedShot& operator=(const FollowedShot&) = delete;

    GameObject* Get() const { return target_.Get(); }

  private:
    void Watch() {
        GameObject* t = target_.Get();
        BulletController* bullet = t ? t->GetComponent<BulletController>() : nullptr;
        if (!bullet) return;
        handOver_ = bullet->onFlightHandedOver.Connect(
            [this](BulletController& next) { FollowTo(next.gameObject()); });
    }
    void FollowTo(GameObject& next) {
        GameObject* before = target_.Get();
        VirtualCamera* camera = camera_.Get();
        if (camera && before && camera->lookAt.Get() == &before->transform())
            camera->lookAt = &next.transform();
        target_ = &next;
        Watch();
    }

    Ref<GameObject> target_;
    Ref<VirtualCamera> camera_;
    Connection handOver_;
};

}  // namespace

// The time scale's tween runs on game time, bound to the level controller.
void GameManager::TweenTimeScale(float to, float duration) {
    world()
        .Get<TweenManager>()
        .To<float>([this] { return currentTimeScale; }, [this](float v) { currentTimeScale = v; },
                   to, duration)
        .SetTarget(*this);
}

void GameManager::AttachSlowMotion(SlowMotionController& controller) {
    slowMotion_ = &controller;
}

void GameManager::DetachSlowMotion(SlowMotionController& controller) {
    if (slowMotion_.Get() == &controller) slowMotion_.Reset();
}

void GameManager::SetSlowMotion(GameObject* target, float duration) {
    if (SlowMotionController* controller = slowMotion_.Get())
        controller->SetSlowMotionCamera(duration, target);
}

void GameManager::StartSlowMotion(GameObject* target, float duration,
                                  const SlowMotionSettings& settings) {
    StartRoutine(SlowMotionSequence(target, duration, settings));
}

void GameManager::DetermineCameraTargets() {
    if (slowMotion_) duel::DetermineCameraTargets(*this);
}

GameObject* GameManager::FirstOpponentOfShot(GameObject& shot) const {
    // A shooter reads the shot's own opponents, so any one held answers for all.
    ShooterController* asked = playerShooter ? playerShooter.Get() : enemyShooter.Get();
    for (const Ref<ShooterController>& other : otherEnemyShooters) {
        if (asked) break;
        asked = other.Get();
    }
    return asked ? asked->FirstOpponentOfShot(shot) : nullptr;
}

Routine GameManager::SlowMotionSequence(Ref<GameObject> target, float duration,
                                        SlowMotionSettings settings) {
    // 1.
    endSlowMotion = false;
    const int checks = settings.checks > 0 ? settings.checks : 1;
    const float checkInterval = duration / static_cast<float>(checks);

    // 2. The opponent the followed bullet flies at.
    Ref<GameObject> targetOfTarget;
    if (GameObject* t = target.Get()) targetOfTarget = FirstOpponentOfShot(*t);

    // 3. The enemies of this slow motion, for the whole sequence.
    std::vector<Ref<ShooterController>> enemies;
    for (ShooterController* enemy : GetActiveAndAliveEnemyShooters()) enemies.emplace_back(enemy);

    // 4.
    EventBus& bus = world().Get<EventBus>();
    bus.Send("SlowMotionStart", &gameObject());

    // 5.
    if (VirtualCamera* bulletCamera = bulletVirtualCamera.Get()) {
        GameObject* t = target.Get();
        bulletCamera->lookAt = t ? &t->transform() : nullptr;
    }
    SetCameraOn(bulletVirtualCamera, true);
    SetCameraOn(defaultVirtualCamera, false);
    const FollowedShot followed(target.Get(), bulletVirtualCamera);

    // 6.
    if (ShooterController* player = playerShooter.Get()) player->SetActive(false, false);
    for (const Ref<ShooterController>& enemy : enemies) {
        if (ShooterController* e = enemy.Get()) e->SetActive(false, false);
    }

    // 7.
    TweenTimeScale(slowMotionTimeScale, duration * settings.dropDurationFactor);

    // 8. Counting the checks rather than summing the intervals: a float sum of
    // `checks` intervals can fall just short of the duration and add one more.
    for (int check = 0; check < checks && duration > 0.0f; ++check) {
        // A bullet that vanished in the main enemy leaves the view on that enemy
        // (a destroyed target counts as no longer active).
        GameObject* t = followed.Get();
        const bool targetGone = !t || !t->activeSelf();
        ShooterController* mainEnemy = enemyShooter.Get();
        if (targetGone && targetOfTarget && mainEnemy &&
            targetOfTarget.Get() == &mainEnemy->gameObject()) {
            SetCameraOn(bulletVirtualCamera, false);
            SetCameraOn(enemyVirtialCamera, true);
        }
        if (endSlowMotion) {
            endSlowMotion = false;
            break;
        }
        co_await WaitRealtime(checkInterval);
    }

    // 9.
    TweenTimeScale(defaultTimeScale, duration * settings.returnDurationFactor);

    // 10.
    if (GameObject* follow = cameraTarget.Get()) {
        if (GameObject* home = defaultCameraTarget.Get())
            follow->transform().SetPosition(home->transform().position());
    }

    // 11.
    if (ShooterController* player = playerShooter.Get(); player && !player->Moving()) {
        player->SetActive(true, false);
    }
    for (const Ref<ShooterController>& enemy : enemies) {
        ShooterController* e = enemy.Get();
        if (e && !e->Moving() && !e->Stumbling()) e->SetActive(true, true);
    }

    // 12.
    SetCameraOn(bulletVirtualCamera, false);
    SetCameraOn(enemyVirtialCamera, false);
    SetCameraOn(defaultVirtualCamera, true);

    // 13.
    bus.Send("SlowMotionEnd", &gameObject());
    endSlowMotion = false;
}

}  // namespace duel
