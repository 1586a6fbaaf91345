// ShootableTargetController: what the target does when it touches something (it hurts
// on its owner's behalf), leaving the safe zone, and the items it drops.

#include "game/targets/ShootableTargetController.h"

#include "game/combat/ShooterController.h"
#include "game/targets/CurrencyDropItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Collision.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

namespace {
constexpr const char* kSafeZoneTag = "ShootableTargetSafeZone";
constexpr float kMaxDropAngle = 359.0f;  // degrees, per axis
constexpr float kMaxDropForce = 100.0f;  // newtons, per axis
}  // namespace

void ShootableTargetController::OnCollisionEnter(const Collision& collision) {
    if (collision.contactCount() == 0) return;
    HitWhatItTouched(collision.gameObject(), collision.rigidbody, collision.GetContact(0).point,
                     true);
}

void ShootableTargetController::OnTriggerEnter(Collider& other) {
    GameObject& go = other.gameObject();
    HitWhatItTouched(go, go.GetComponent<Rigidbody>(), other.ClosestPoint(transform().position()),
                     false);
}

void ShootableTargetController::HitWhatItTouched(GameObject& other, Rigidbody* r,
                                                 const glm::vec3& contact, bool solid) {
    if (!r) return;
    if (IDamageable* damageable = other.GetComponent<IDamageable>()) {
        // Targets piled on each other do not wear each other down by resting contact;
        // a target thrown through a trigger (a rope, say) still hits it.
        if (!solid || !dynamic_cast<ShootableTargetController*>(damageable))
            damageable->RegisterHit(r, contact, this);
        return;
    }
    // Only the first shooter it meets is hurt: the owner is cleared with that hit, and a
    // hit by an object without a shooter is ignored until a new hit gives it an owner.
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        ShooterController* s = opponents[i].Get();
        if (!s || !s->IsRigidbodyPartOf(r)) continue;
        s->RegisterHit(r, contact, this);
        if (i < opponents.size()) opponents[i].Reset();
        shooter.Reset();
    }
}

void ShootableTargetController::OnTriggerExit(Collider& other) {
    GameObject& zone = other.gameObject();
    // A zone switched off or torn down with its scene is not the target leaving it.
    if (!zone.CompareTag(kSafeZoneTag) || !zone.activeInHierarchy() || zone.destroyQueued()) return;
    SetCurrentHealth(0);
    DropItems(transform().position());
    onHit.Emit();
}

void ShootableTargetController::DropItems(const glm::vec3& position) {
    if (!dropItem || allItemsDropped) return;
    ObjectPool& pool = world().Get<ObjectPool>();
    Random& random = world().random();
    if (currentTimesDropped < maxDropTimes) {
        const int count = CurrentHealth() > 0 ? dropItemsPerHit : dropItemsOnDestroy;
        for (int i = 0; i < count; ++i) {
            const float x = random.Range(0.0f, kMaxDropAngle);
            const float y = random.Range(0.0f, kMaxDropAngle);
            const float z = random.Range(0.0f, kMaxDropAngle);
            GameObject* item = pool.Spawn(dropItem, position, Euler(x, y, z));
            if (!item) continue;
            if (auto* coin = item->GetComponent<CurrencyDropItem>()) coin->Reinitialize();
            if (auto* body = item->GetComponent<Rigidbody>()) {
                glm::vec3 force;
                for (int axis = 0; axis < 3; ++axis) {
                    const int sign = random.Range(-1, 1);  // -1 or 0: never a positive push
                    force[axis] = random.Range(0.0f, kMaxDropForce) * static_cast<float>(sign);
                }
                body->AddForce(force, ForceMode::Force);
            }
        }
        ++currentTimesDropped;
    }
    if (CurrentHealth() <= 0 || currentTimesDropped >= maxDropTimes) allItemsDropped = true;
}

}  // namespace duel
