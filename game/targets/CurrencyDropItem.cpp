#include "game/targets/CurrencyDropItem.h"

#include "platform/audio/Haptics.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/Rigidbody.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace duel {

namespace {
constexpr float kMinMass = 0.1f;
constexpr float kMaxMass = 2.0f;
constexpr float kCameraUp = 0.55f;    // metres above the camera
constexpr float kCameraAhead = 1.5f;  // metres along its view
constexpr float kTossSeconds = 1.0f;  // real time before the flight
constexpr float kMinFlightSeconds = 0.75f;
constexpr float kMaxFlightSeconds = 1.25f;
constexpr float kCollectedScale = 0.4f;
constexpr float kHapticChance = 0.5f;  // a draw above this plays the haptic
}  // namespace

void CurrencyDropItem::KillFlight() {
    // The delayed start is bound to the object, the move and the shrink to its transform.
    TweenManager& tweens = world().Get<TweenManager>();
    tweens.KillTweensOf(gameObject());
    tweens.KillTweensOf(transform());
}

void CurrencyDropItem::Reinitialize() {
    World& w = world();
    KillFlight();
    beingCollected = false;
    if (Rigidbody* body = rigidBody.Get()) {
        body->SetMass(w.random().Range(kMinMass, kMaxMass));
        body->SetUseGravity(true);
        body->SetKinematic(false);
    }
    if (BoxCollider* box = boxCollider.Get()) box->SetEnabled(true);
    transform().SetLocalScale(glm::vec3(1.0f));
    if (const Camera* camera = Camera::main(w)) {
        const Transform& c = camera->transform();
        target =
            c.position() + kCameraUp * glm::vec3(0.0f, 1.0f, 0.0f) + kCameraAhead * c.forward();
    } else {
        // No camera to fly to: the coin is collected where it lies.
        target = transform().position();
    }
    w.Get<TweenManager>()
        .DelayedCall(
            kTossSeconds, [this] { FlyToTarget(); }, true)
        .SetTarget(gameObject());
}

void CurrencyDropItem::FlyToTarget() {
    beingCollected = true;
    if (Rigidbody* body = rigidBody.Get()) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    if (BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
    const float seconds = world().random().Range(kMinFlightSeconds, kMaxFlightSeconds);
    TweenMove(transform(), target, seconds).SetEase(Ease::InQuad).OnComplete([this] { Collect(); });
    TweenScale(transform(), kCollectedScale, seconds).SetEase(Ease::InQuad);
}

void CurrencyDropItem::Collect() {
    World& w = world();
    reward.SetValue(reward.Value() + static_cast<float>(cashValue));
    beingCollected = false;
    collecting_ = true;
    w.Get<ObjectPool>().Despawn(&gameObject());
    collecting_ = false;
    if (w.random().Value() > kHapticChance) w.Get<Haptics>().SoftImpact();
}

void CurrencyDropItem::OnDespawn() {
    // Taken back by anyone else (its scene going, a reset): the flight is off. From
    // Collect, the flight is the tween now completing and ends by itself.
    if (!collecting_) KillFlight();
    beingCollected = false;
}

}  // namespace duel
