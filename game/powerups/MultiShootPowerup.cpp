/*
 * Halves the fired bullet's damage by default and spawns two more from the pool, each aimed off
 * the shot's direction and given the owner's shooter and opponents.
 */
#include "game/powerups/MultiShootPowerup.h"

#include <glm/geometric.hpp>

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/pool/ObjectPool.h"

namespace duel {

void MultiShootPowerup::OnShoot(BulletController* bullet, GameObject* /*muzzleFlash*/) {
    ShooterController* owner = Shooter();
    if (!bullet || !owner) return;
    bullet->damageMultiplier *= bulletDamageMultiplier;
    const glm::vec3 v = bullet->velocity;
    const float speed = glm::length(v);
    const glm::vec3 d = NormalizedOrZero(v);
    ObjectPool& pool = world().Get<ObjectPool>();
    const TemplateRef shot = owner->ShotBulletTemplate();
    for (const float k : {-1.0f, 1.0f}) {
        GameObject* spawned = pool.Spawn(shot, bullet->transform().position(), IdentityRotation());
        BulletController* extra = spawned ? spawned->GetComponent<BulletController>() : nullptr;
        if (!extra) {
            if (spawned) pool.Despawn(spawned);
            continue;
        }
        // Normalizing the tipped direction keeps the speed equal: a level shot at speed 10 with
        // fanSpread 0.2 gives about 9.81 forward and 1.96 up or down, not a length of 10.2. A
        // motionless shot yields motionless extras.
        extra->velocity = speed * NormalizedOrZero(d + k * fanSpread * kWorldUp);
        extra->Init();
        extra->SetShooter(owner);
        extra->SetOpponents(Ref<ShooterController>(owner->OpposingShooter()),
                            owner->OtherOpposingShooters());
        // Built from the owner's multiplier, because the fired bullet's was already scaled above
        // and scaling it again would give a quarter instead of half.
        extra->SetDamageMultiplier(owner->GetDamageMultiplier() * bulletDamageMultiplier);
    }
}

}  // namespace duel
