#pragma once
// ShootableTargetController: something a bullet can shoot at that is not a shooter: the
// targets of bonus stages, interactive props (crates, bottles, barrels) and debris.
// Damageable (it counts hits against its health, drops items, breaks) and damaging
// (knocked into a shooter, it hurts that shooter on behalf of whoever hit it last).
//
// First frame: CurrentHealth := startingHealth; the own body when `physicsBody` is unset;
// the stage's current enemy (when `currentEnemy` is set) becomes a record named
// `shootableTargetName`; an interactive object lives only under the InteractiveObjects
// switch; the objects tagged "Player" and "Opponent" are looked up.
//
// A hit (RegisterHit): ignored when hidden, or with `ignoreOpponentShots` when fired by
// the "Opponent"'s shooter. Otherwise the target plays `impactSfx`, takes the hitter's
// owner and opponents as its own, loses `damagePerHit`; at 0 it sends "ShooterDefeated"
// once (only when `onlyTarget` and not interactive), hides or breaks (`impactOnDestroy`:
// debris with a DestroyedChunksController is instantiated, anything else pooled) and with
// `destroy` is destroyed at the next update. Then it is pushed by the hitter's velocity x
// `forcePerHit` at the contact point; a deflecting target mirrors a bullet's vertical
// velocity (once per bullet in a row), any other ends the hitter ("EndSlowMotion" with the
// hitter's object as source, then the hitter's Despawn()). Last the `impact` effect, the
// item drops and the `onHit` callbacks.
//
// Drops: `dropItemsPerHit` items per surviving hit and `dropItemsOnDestroy` on the
// destroying one, for at most `maxDropTimes` hits; each item spawned from the pool with a
// random rotation and tossed by a force whose components are each 0 or negative.
// Leaving the trigger tagged "ShootableTargetSafeZone" counts as destruction for drops
// and for a group's health (health 0, the last drops, `onHit`), without the defeat event;
// a zone switched off or unloaded is not left.
//
// Units: health in points, forces in newtons (continuous force over one physics step).

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "game/combat/IDamageable.h"
#include "game/combat/IDamaging.h"
#include "game/data/CharacterData.h"
#include "platform/assets/TemplateRef.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class BulletController;
class Collider;
class GameObject;
class Renderer;
class Rigidbody;
class ShooterController;

class ShootableTargetController : public Component, public IDamageable, public IDamaging {
  public:
    Ref<Rigidbody> physicsBody;              // the own body when unset
    SharedRef<float> currentHealth{100.0f};  // CurrentHealth reads it rounded
    int startingHealth = 100;
    int damagePerHit = 10;
    float forcePerHit = 100.0f;   // x the hitter's velocity
    TemplateRef impact;           // at each hit; may be none
    TemplateRef impactOnDestroy;  // effect or debris when destroyed; may be none
    bool spawnImpactAtContactPoint = true;
    std::string impactSfx;  // sound at each hit; may be empty
    TemplateRef dropItem;   // typically a coin; may be none
    int dropItemsPerHit = 10;
    int dropItemsOnDestroy = 50;
    int maxDropTimes = 2147483647;
    bool allItemsDropped = false;
    bool onlyTarget = true;                 // the target is the stage's enemy
    SharedRef<CharacterData> currentEnemy;  // used only when it holds a shared value
    std::string shootableTargetName;
    bool destroy = false;
    bool hideInsteadOfDestroy = false;
    Ref<Renderer> meshRenderer;  // what is hidden; may be none
    bool interactiveObject = false;
    bool constrainAlongPlane = false;
    bool ignoreOpponentShots = false;
    bool deflectIfBullet = false;
    Ref<BulletController> lastDeflectedBullet;
    Ref<ShooterController> shooter;                 // `Shooter`: who hit it last
    std::vector<Ref<ShooterController>> opponents;  // `Opponents`: whom it may hurt
    float damageMultiplier = 1.0f;                  // `DamageMultiplier`
    Signal<> onHit;              // after each hit, and when it leaves the safe zone
    EditorEvent onHitEvent;      // a surviving hit
    EditorEvent onDestroyEvent;  // the destroying hit
    bool hidden = false;
    int currentTimesDropped = 0;
    Ref<GameObject> player;    // tagged "Player", found on the first frame
    Ref<GameObject> opponent;  // tagged "Opponent", found on the first frame
    bool sentDefeatEvent = false;

    int CurrentHealth() const;
    void SetCurrentHealth(int health);

    // IDamageable.
    GameObject& damageableObject() override { return gameObject(); }
    void RegisterHit(Rigidbody* rigidbody, const glm::vec3& contactPoint,
                     IDamaging* damagingObject) override;
    // True for its own `physicsBody`.
    bool IsRigidbodyPartOf(const Rigidbody* rigidbody) const override;

    // IDamaging. Despawn destroys the target's object.
    GameObject& damagingObject() override { return gameObject(); }
    ShooterController* Shooter() const override;
    void SetShooter(ShooterController* newShooter) override;
    const std::vector<Ref<ShooterController>>& Opponents() const override { return opponents; }
    void SetOpponents(std::vector<Ref<ShooterController>> newOpponents) override {
        opponents = std::move(newOpponents);
    }
    float DamageMultiplier() const override { return damageMultiplier; }
    void SetDamageMultiplier(float multiplier) override { damageMultiplier = multiplier; }
    void Despawn() override;

    // `other` takes this target's opponents and owner (TransferOwnership), or this one
    // takes `other`'s (ReceiveOwnership). Wired in data; null does nothing.
    void TransferOwnership(ShootableTargetController* other);
    void ReceiveOwnership(ShootableTargetController* other);

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    void Destroyed();
    void Deflect(IDamaging& damagingObject);
    void DropItems(const glm::vec3& position);
    // This target flying into `other`'s object (a body `r`, struck at `contact`).
    void HitWhatItTouched(GameObject& other, Rigidbody* r, const glm::vec3& contact, bool solid);
};

}  // namespace duel
