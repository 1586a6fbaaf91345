#pragma once
// BulletController: a pooled bullet. It flies in a straight line at `velocity` (no
// gravity), moved by the physics step, and reports what its trigger capsule touches:
//   - a body with a damageable component on its object: that component's RegisterHit
//     (which decides whether the bullet ends, and ends it with DespawnWithImpact);
//   - another body: RegisterHit on each of `opponents` owning it as a body part; a body
//     of nobody (its own shooter's, say) lets it fly on;
//   - a collider without a body on the layer "Ground": the bullet ends with an impact;
//   - anything else is passed through.
// It is also the damaging object of those hits (IDamaging). The rules' `Shooter`,
// `Opponents` and `DamageMultiplier` are the accessors of that interface over the
// fields `shooter`, `opponents` and `damageMultiplier`.
//
// A flight: spawned at the muzzle -> velocity set -> Init() -> shooter and opponents
// set -> flies each physics step -> ends by Despawn() (directly or through
// DespawnWithImpact) on a registered hit, the ground, its shooter's death (or the
// shooter's object being destroyed), or whoever ends it. Everything that belongs to
// one flight (opponents, trail, impact and attached flags, the onImpact list) is reset
// by Init() or cleared by Despawn(); spawning from the pool alone resets nothing (a
// bullet reused without Init() keeps its flags).
//
// A powerup may swap a shot's bullet for one of its own (ShotReplacement): the fired
// bullet hands its flight to the replacement (HandFlightTo) before it ends, so that its
// shooter and whoever follows the flight (a headshot's slow motion) go on with the
// bullet that flies.
//
// Ending a bullet that is not in flight (its object inactive: already back in the
// pool) does nothing, and so does a Despawn() from inside its own end (an onImpact
// callback ending it again).
//
// Template: a kinematic Rigidbody with no contact response (`rb`; the body on the
// bullet's object when unset), a trigger CapsuleCollider whose radius `radius` copies,
// optionally a trail (a ParticleSystem template, which should carry a despawnMe to
// return to the pool once it has faded), an impact effect and attachables.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "game/combat/BulletImpactCallbacks.h"
#include "game/combat/IDamaging.h"
#include "platform/assets/TemplateRef.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/EditorEvent.h"
#include "platform/pool/IPoolable.h"

namespace duel {

class Collider;
class ParticleSystem;
class Rigidbody;
class ShooterController;

class BulletController : public Component, public IDamaging, public IPoolable {
  public:
    static constexpr float kTrailOffset = 0.3f;  // the trail starts this far ahead, units

    glm::vec3 velocity{0.0f};                       // world units per second
    Ref<ShooterController> shooter;                 // who fired it (`Shooter`)
    std::vector<Ref<ShooterController>> opponents;  // whom it can hurt (`Opponents`)
    float damageMultiplier = 1.0f;                  // `DamageMultiplier`
    TemplateRef bulletImpact;                       // impact effect; may be none
    std::vector<TemplateRef> attachables;           // stuck into what it hits first
    Ref<Rigidbody> rb;                              // the bullet's own body
    float radius = 0.0f;                            // its capsule's radius, copied by Init()
    TemplateRef bulletTrail;                        // trail effect; may be none
    Ref<ParticleSystem> bulletTrailParticleSystem;  // the trail of this flight
    BulletImpactCallbacks onImpact;                 // (bullet, position) when it ends
    // Called when it ends. Its wired calls are the template's and stay for every flight.
    EditorEvent onHit;
    bool spawnedBulletImpact = false;  // the impact was spawned for this flight
    bool attached = false;             // the attachables were placed for this flight
    // Told the bullet that flies on when this one hands its flight over; whoever follows
    // the flight connects here. Emptied as the flight ends.
    Signal<BulletController&> onFlightHandedOver;

    // Prepares a freshly spawned bullet whose velocity is already set.
    virtual void Init();
    glm::vec3 Velocity() const { return velocity; }
    // Stores the velocity and turns the bullet to look along it.
    void SetVelocity(const glm::vec3& newVelocity);
    // Ends the flight where the bullet is (its impact there, unless one was spawned).
    void Despawn() override;
    // Ends the flight with the impact at `impactPoint`, turned by the inverse of the
    // bullet's rotation (or by `impactRotation`).
    void DespawnWithImpact(const glm::vec3& impactPoint);
    void DespawnWithImpact(const glm::vec3& impactPoint, const glm::quat& impactRotation);
    // `replacement` flies on in this bullet's place: its shooter's shot is that bullet from
    // now on (ShooterController::ShotBulletReplaced), then onFlightHandedOver is told.
    // Called while this bullet is still in flight, before it ends.
    void HandFlightTo(BulletController& replacement);

    // IDamaging.
    GameObject& damagingObject() override { return gameObject(); }
    ShooterController* Shooter() const override;
    void SetShooter(ShooterController* newShooter) override;
    const std::vector<Ref<ShooterController>>& Opponents() const override { return opponents; }
    void SetOpponents(std::vector<Ref<ShooterController>> newOpponents) override {
        opponents = std::move(newOpponents);
    }
    // `first` then `others`, written into the bullet's own list (which keeps its room from
    // flight to flight, so a shot builds no list of its own).
    void SetOpponents(const Ref<ShooterController>& first,
                      const std::vector<Ref<ShooterController>>& others);
    float DamageMultiplier() const override { return damageMultiplier; }
    void SetDamageMultiplier(float multiplier) override { damageMultiplier = multiplier; }

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    // However the pool takes it back, a trail still attached is let go to fade out and
    // the onImpact and onFlightHandedOver lists are cleared (without being called).
    void OnDespawn() override;

  protected:
    // Spawns the attachables once per flight, under `body` when there is one.
    void AttachItems(Rigidbody* body);
    // RegisterHit on every opponent owning `body` (attaching the items to it with
    // `attach`); false when none owns it.
    bool HitOpponents(Rigidbody* body, const glm::vec3& contact, bool attach);
    // Turns the bullet to look along its velocity (world up as up); a zero velocity
    // leaves it as it is.
    void FaceVelocity();
    bool InFlight() const;

  private:
    void ReleaseTrail();
    bool ending_ = false;
};

}  // namespace duel
