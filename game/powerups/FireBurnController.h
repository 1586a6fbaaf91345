#pragma once
// FireBurnController: a burning area (left by a fire bullet, and by a needle bullet with
// other values). When it starts it sets flames on every physics body in `burnRadius`
// (opponents' parts, damageable objects, loose debris, its own shooter's parts too);
// then every `burnTimeInterval` of game time, for `burnDuration`, it looks again at what
// is inside the radius and hits each opponent body part and each other damageable body
// there (each body separately, so three parts in reach take three hits), pushing the
// damageable ones away by `burnForce`. Flames come only at the start: a body that walks
// in later is hit without them. The burn destroys its own object when it ends.
//
// A body that belongs to an opponent and also carries a damageable component counts as
// the opponent's part only. The burn is the damaging object of its hits (IDamaging):
// a shooter ignores hits once the burn's shooter has fallen, targets do not.

#include <vector>

#include "game/combat/IDamaging.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

namespace duel {

class Collider;
class IDamageable;
class Rigidbody;
class ShooterController;

class FireBurnController : public Component, public IDamaging {
  public:
    Ref<ShooterController> shooter;                 // `Shooter`
    std::vector<Ref<ShooterController>> opponents;  // `Opponents`
    float currentDamageMultiplier = 1.0f;           // `DamageMultiplier`
    float damageMultiplier = 1.0f;  // editor: copied into DamageMultiplier at the start
    float burnTimeInterval = 0.5f;  // seconds between two ticks
    float burnRadius = 2.0f;        // world units
    float burnDuration = 2.0f;      // seconds
    TemplateRef burnEffect;         // flames put on each body at the start; may be none
    TemplateRef burnImpactEffect;   // put on each body hit at every tick; may be none
    float burnForce = 0.0f;         // explosive push on damageable bodies at every tick
    bool burning = false;

    // Starts the burn for the bullet (or other damaging object) that ended here.
    void InitiateBurn(IDamaging* damagingObject);
    // Ends it now: the maps cleared and the object destroyed.
    void Despawn() override;

    struct OpponentPart {
        Ref<Rigidbody> body;
        Ref<ShooterController> owner;
    };
    // The bodies in reach at the last look, in the order the overlap met them (each once).
    const std::vector<OpponentPart>& BurningOpponentRigidbodies() const {
        return burningOpponentRigidbodies_;
    }
    // Bodies of other damageable objects; their IDamageable is the body object's.
    const std::vector<Ref<Rigidbody>>& BurningDamageableRigidbodies() const {
        return burningDamageableRigidbodies_;
    }

    // IDamaging.
    GameObject& damagingObject() override { return gameObject(); }
    ShooterController* Shooter() const override;
    void SetShooter(ShooterController* value) override;
    const std::vector<Ref<ShooterController>>& Opponents() const override { return opponents; }
    void SetOpponents(std::vector<Ref<ShooterController>> value) override {
        opponents = std::move(value);
    }
    float DamageMultiplier() const override { return currentDamageMultiplier; }
    void SetDamageMultiplier(float value) override { currentDamageMultiplier = value; }

  private:
    void DetectRigidbodies(bool spawnBurnEffect);
    void SpawnOn(const TemplateRef& effect, Rigidbody& body, const glm::vec3& position);
    void HitOpponentPart(Rigidbody& body, ShooterController& owner);
    void HitDamageable(Rigidbody& body);
    Routine BurnOverTime();

    // Lists rather than hash maps: the ticks hit in the order the bodies were met, the
    // same in every run (pointer-keyed maps would follow the addresses).
    std::vector<OpponentPart> burningOpponentRigidbodies_;
    std::vector<Ref<Rigidbody>> burningDamageableRigidbodies_;
    // Scratch kept from tick to tick: the colliders in reach and the snapshots a tick
    // walks (so a burn fills its buffers once rather than at every tick).
    std::vector<Collider*> overlaps_;
    std::vector<OpponentPart> partsSnapshot_;
    std::vector<Ref<Rigidbody>> damageablesSnapshot_;
    RoutineHandle burnRoutine_;
};

}  // namespace duel
