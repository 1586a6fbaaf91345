#include "game/flow/SlowMotion.h"

#include <vector>

#include "game/combat/ShooterController.h"
#include "game/flow/GameManager.h"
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

// The time scale's tween runs on game time, bound to the level controller.
void TweenTimeScale(GameManager& gm, float to, float duration) {
    gm.world()
        .Get<TweenManager>()
        .To<float>([&gm] { return gm.currentTimeScale; },
                   [&gm](float v) { gm.currentTimeScale = v; }, to, duration)
        .SetTarget(gm);
}

}  // namespace

Routine SlowMotionSequence(GameManager& gm, Ref<GameObject> target, float duration,
                           SlowMotionSettings settings) {
    // 1.
    gm.endSlowMotion = false;
    const int checks = settings.checks > 0 ? settings.checks : 1;
    const float checkInterval = duration / static_cast<float>(checks);

    // 2. The opponent the followed bullet flies at.
    Ref<GameObject> targetOfTarget;
    if (GameObject* t = target.Get()) targetOfTarget = gm.FirstOpponentOfShot(*t);

    // 3. The enemies of this slow motion, for the whole sequence.
    std::vector<Ref<ShooterController>> enemies;
    for (ShooterController* enemy : gm.GetActiveAndAliveEnemyShooters())
        enemies.emplace_back(enemy);

    // 4.
    EventBus& bus = gm.world().Get<EventBus>();
    bus.Send("SlowMotionStart", &gm.gameObject());

    // 5.
    if (VirtualCamera* bulletCamera = gm.bulletVirtualCamera.Get()) {
        GameObject* t = target.Get();
        bulletCamera->lookAt = t ? &t->transform() : nullptr;
    }
    SetCameraOn(gm.bulletVirtualCamera, true);
    SetCameraOn(gm.defaultVirtualCamera, false);

    // 6.
    if (ShooterController* player = gm.playerShooter.Get()) player->SetActive(false, false);
    for (const Ref<ShooterController>& enemy : enemies) {
        if (ShooterController* e = enemy.Get()) e->SetActive(false, false);
    }

    // 7.
    TweenTimeScale(gm, gm.slowMotionTimeScale, duration * settings.dropDurationFactor);

    // 8. Counting the checks rather than summing the intervals: a float sum of
    // `checks` intervals can fall just short of the duration and add one more.
    for (int check = 0; check < checks && duration > 0.0f; ++check) {
        // A bullet that vanished in the main enemy leaves the view on that enemy
        // (a destroyed target counts as no longer active).
        GameObject* t = target.Get();
        const bool targetGone = !t || !t->activeSelf();
        ShooterController* mainEnemy = gm.enemyShooter.Get();
        if (targetGone && targetOfTarget && mainEnemy &&
            targetOfTarget.Get() == &mainEnemy->gameObject()) {
            SetCameraOn(gm.bulletVirtualCamera, false);
            SetCameraOn(gm.enemyVirtialCamera, true);
        }
        if (gm.endSlowMotion) {
            gm.endSlowMotion = false;
            break;
        }
        co_await WaitRealtime(checkInterval);
    }

    // 9.
    TweenTimeScale(gm, gm.defaultTimeScale, duration * settings.returnDurationFactor);

    // 10.
    if (GameObject* cameraTarget = gm.cameraTarget.Get()) {
        if (GameObject* home = gm.defaultCameraTarget.Get())
            cameraTarget->transform().SetPosition(home->transform().position());
    }

    // 11.
    if (ShooterController* player = gm.playerShooter.Get(); player && !player->Moving()) {
        player->SetActive(true, false);
    }
    for (const Ref<ShooterController>& enemy : enemies) {
        ShooterController* e = enemy.Get();
        if (e && !e->Moving() && !e->Stumbling()) e->SetActive(true, true);
    }

    // 12.
    SetCameraOn(gm.bulletVirtualCamera, false);
    SetCameraOn(gm.enemyVirtialCamera, false);
    SetCameraOn(gm.defaultVirtualCamera, true);

    // 13.
    bus.Send("SlowMotionEnd", &gm.gameObject());
    gm.endSlowMotion = false;
}

}  // namespace duel
