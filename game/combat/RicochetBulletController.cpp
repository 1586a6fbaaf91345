#include "game/combat/RicochetBulletController.h"

#include <glm/geometric.hpp>

#include "game/combat/IDamageable.h"
#include "game/combat/ShooterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Collision.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

namespace {

// Where the shooter's weapon prop is, or the shooter itself without one.
glm::vec3 WeaponPosition(const ShooterController& shooter) {
    if (const Transform* prop = shooter.WeaponPropTransform()) return prop->position();
    return shooter.transform().position();
}

}  // namespace

void RicochetBulletController::Init() {
    ricochetDone = 0;
    BulletController::Init();
}

void RicochetBulletController::OnCollisionEnter(const Collision& collision) {
    GameObject& go = collision.gameObject();
    Rigidbody* body = go.GetComponent<Rigidbody>();
    IDamageable* damageable = go.GetComponent<IDamageable>();
    AttachItems(body);
    if (body) {
        const glm::vec3 contact = collision.collider->ClosestPoint(transform().position());
        if (damageable) {
            damageable->RegisterHit(body, contact, this);
        } else {
            HitOpponents(body, contact, false);
        }
        return;
    }
    // A wall: the second contact in one frame is the same bounce.
    if (collidedOnce) return;
    collidedOnce = true;
    ++ricochetDone;
    if (ricochetDone > maxRicochets) {
        DespawnWithImpact(collision.collider->ClosestPoint(transform().position()));
        return;
    }
    Bounce(collision);
    FaceVelocity();
}

void RicochetBulletController::Bounce(const Collision& collision) {
    glm::vec3 normal;
    if (collision.contactCount() > 0) {
        normal = collision.GetContact(0).normal;
    } else {
        // A touch reported without points: the wall's surface direction towards the bullet.
        const glm::vec3 position = transform().position();
        normal = NormalizedOrZero(position - collision.collider->ClosestPoint(position));
    }
    glm::vec3 bounced = Reflect(velocity, normal);
    if (opponents.empty()) return;  // the game's rule: without an opponent nothing is stored
    const ShooterController* first = opponents.front().Get();
    const ShooterController* own = shooter.Get();
    if (first && own) {
        // Keep the bounce in the duel plane: the vertical plane through the shooter's
        // weapon and its first opponent.
        const glm::vec3 planeNormal =
            glm::cross(first->transform().position() - WeaponPosition(*own), kWorldUp);
        bounced = ProjectOnPlane(bounced, planeNormal);
    }
    velocity = bounced;
}

}  // namespace duel
