#pragma once
// ShooterController: one ragdoll character of the duel (the player's or an enemy's).
// It owns the character's state (health, activity, aim, motion, the weapon and
// headwear it carries, its skin and its powerup) and is the one object the rest of the
// game talks to about that character.
//
// The work is split over files by concern:
//   ShooterLifecycle.cpp      creation, first frame, per-frame housekeeping, reset,
//                             activation, movement, turning, dance, freezing, dummy,
//                             one-of-a-kind effects, powerup assignment
//   ShooterAiming.cpp         the aim direction, the sweep and its blend, arm
//                             stiffness, the bone chain, touch input per scheme
//   ShooterFiring.cpp         Shoot, the cooldown, the enemy's firing schedule
//   ShooterAimQueries.cpp     the casts along a shot (heads, opponents, explosives)
//   ShooterHits.cpp           RegisterHit, defeat, the health-stage defeat
//   ShooterHealthStages.cpp   health, stages, ApplyDamage
//   ShooterEquipment.cpp      weapons, headwear, bodies, skins, materials
//   ShooterLevelView.cpp      what the level controller reads of it (the weapon held,
//                             a shot's first opponent)
//   ShooterFields.cpp         the reads below that need the collaborators' full types
//   ShooterInternal.h/.cpp    helpers those files share
// and the pure rules (thresholds, damage, sweep steps) are free functions in
// ShooterRules.h.
//
// Its state is private. Data sets the fields RegisterShooterTypes names (a friend); the
// rest of the game reads the state through the const properties and changes it only
// through the operations (SetActive, SetMoving, SetWeapon, RegisterHit, ...), and the
// few set-up calls configure what data would set.
//
// Units: positions in world units, angles in degrees, times in seconds (game time
// unless a comment says real time). Health is a float; CurrentHealth is its integer
// view (nearest integer, halves to even).
//
// Ownership: every other object is held through Ref<T> (null once it is gone). The
// data-asset pointers (weapon, headwear, powerup, character, skin) point at assets of
// the AssetDatabase, which outlive every scene; characterData is a copy of the record
// given to SetSkin.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/combat/IDamageable.h"
#include "game/data/CharacterData.h"
#include "platform/assets/TemplateRef.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/graphics/ShaderKind.h"
#include "platform/math/Color.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/RaycastHit.h"
#include "platform/shared/SharedRef.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "platform/tween/Tween.h"

namespace duel {

class AimSolver;
class Animator;
class BulletController;
class CharacterPuppet;
class IDamaging;
class PathFollower;
class Puppet;
class PuppetMuscle;
class PuppetProp;
class PuppetPropMuscle;
class Rigidbody;
class ShooterPowerup;
class SkinnedMeshRenderer;
class TrajectoryLineController;
class TypeRegistry;
class Transform;
class despawnMe;
struct HeadwearAsset;
struct Material;
struct Mesh;
struct PowerupAsset;
struct ShooterWholeSkin;
struct WeaponAsset;

class ShooterController : public Component, public IDamageable {
  public:
    // The physics layer given to mounted weapons and headwear (they fall off as loose objects).
    static constexpr const char* FALLING_OBJECT_LAYER_NAME = "MovingAndColliding";

    ShooterController();
    ~ShooterController() override;

    // ---- Set-up: fields data sets, for code and tests that configure a shooter -----------
    // The current level number, read from a shared value or a constant as "var:..." does.
    void BindCurrentLevel(SharedRef<int> level) { currentLevel = std::move(level); }
    // The upper bound of the enemy's wait between shots, seconds.
    void SetMaxWaitTime(float seconds) { maxWaitTime = seconds; }
    // Every shot flies at the opponent's head.
    void SetForceHeadshot(bool value) { ForceHeadshot = value; }

    // ---- Properties ---------------------------------------------------------------------
    // Through the current body (null without one).
    duel::Puppet* PuppetRig() const;
    duel::Animator* Animator() const;
    // The arm joints, as the muscles that own them, shoulder first (empty without a body).
    const std::vector<Ref<PuppetMuscle>>& ArmJoints() const;
    const std::vector<Ref<PuppetMuscle>>& LeftArmJoints() const;
    PuppetPropMuscle* RightHandPropMuscle() const;
    PuppetPropMuscle* HeadPropMuscle() const;
    PuppetPropMuscle* LeftHandPropMuscle() const;
    // The current body's skin mesh renderer (on the body's meshRenderer object), or the
    // default body's when the current body has none.
    SkinnedMeshRenderer* MeshRenderer() const;
    int CurrentLevel() const { return currentLevel.Value(); }
    // Tagged "Player" (known from the first frame on).
    bool IsPlayer() const { return isPlayer; }
    // The health as stored, a float.
    float Health() const { return currentHealth.Value(); }
    // The float health rounded to the nearest integer (halves to even); writing stores it as a
    // float.
    int CurrentHealth() const;
    void SetCurrentHealth(int health);
    float BaseMaxHealth() const { return baseMaxHealth.Value(); }
    float BasePowerValue() const { return basePowerValue.Value(); }
    float CooldownTime() const { return cooldownTime; }
    void SetCooldownTime(float seconds) { cooldownTime = seconds; }
    bool CanShoot() const { return canShoot; }
    void SetCanShoot(bool value) { canShoot = value; }
    ShooterController* OpposingShooter() const { return opposingShooter.Get(); }
    // Null clears the opponent.
    void SetOpposingShooter(ShooterController* opponent);
    const std::vector<Ref<ShooterController>>& OtherOpposingShooters() const {
        return otherOpposingShooters;
    }
    void SetOtherOpposingShooters(std::vector<Ref<ShooterController>> others) {
        otherOpposingShooters = std::move(others);
    }
    void ClearOtherOpposingShooters() { otherOpposingShooters.clear(); }
    // Null is skipped.
    void AddOtherOpposingShooter(ShooterController* opponent);
    float GetShotWaitTimeMultiplier() const { return ShotWaitTimeMultiplier; }
    void SetShotWaitTimeMultiplier(float value) { ShotWaitTimeMultiplier = value; }
    float GetDamageMultiplier() const { return DamageMultiplier; }
    void SetDamageMultiplier(float value) { DamageMultiplier = value; }
    // This shooter's hits may take the last health (a practice dummy's may not).
    bool GetCanKill() const { return CanKill; }
    PathFollower* Follower() const;
    Transform* CachedSpawnPoint() const { return cachedSpawnPoint.Get(); }
    void SetCachedSpawnPoint(Transform* spawn) { cachedSpawnPoint = spawn; }
    int HealthStages() const { return healthStages; }
    void SetHealthStages(int stages) { healthStages = stages; }
    bool Active() const { return active; }
    bool Moving() const { return moving; }
    bool Stumbling() const { return stumbling; }
    bool Aiming() const { return aiming; }
    bool WaitingToShoot() const { return waitingToShoot; }
    // An enemy's next shot is scheduled.
    bool HasPendingShot() const { return static_cast<bool>(AIShootRoutine); }
    // The aiming blend (0..1), the aim rotator's pitch (degrees, negative: up) and the
    // blend right after a shot.
    float AimWeight() const { return aimWeight; }
    float AimAngle() const { return aimAngle; }
    float ShootAimWeight() const { return shootAimWeight; }
    duel::AimSolver* AimSolver() const;
    GameObject* AimRotator() const { return aimRotator.Get(); }
    // The body in use, the default one kept while a skin's is in use, and the
    // instantiated alternative or skin body (null with the default body).
    CharacterPuppet* Body() const;
    CharacterPuppet* DefaultModelPuppet() const;
    GameObject* AlternativeBody() const { return alternativeBody.Get(); }
    // The dummy body, its physics body and the default mesh it replaces.
    GameObject* Dummy() const { return dummy.Get(); }
    Rigidbody* DummyBody() const;
    GameObject* ShooterMesh() const { return shooterMesh.Get(); }
    // The props held by the right hand and the head (null without them), the weapon's
    // trajectory line, the muzzle (its origin) and the aim transform under the prop's mesh.
    PuppetProp* WeaponProp() const;
    PuppetProp* HeadwearProp() const;
    TrajectoryLineController* TrajectoryLine() const;
    Transform* MuzzleFlashSpawn() const { return muzzleFlashSpawn.Get(); }
    Transform* MeshRootMuzzleFlashTransform() const { return meshRootMuzzleFlashTransform.Get(); }
    // What a shot spawns.
    TemplateRef Bullet() const { return bullet; }
    TemplateRef MuzzleFlash() const { return muzzleFlash; }
    // The bullet a shot fires now: `bullet`, or the player's whole skin's under skin
    // progression (ShooterFiring.cpp).
    TemplateRef ShotBulletTemplate() const;
    // The bullet of the last shot that flies: a powerup's replacement when one swapped it.
    BulletController* LastBulletShot() const;
    // A powerup swapped `fired`, a bullet of this shooter, for `replacement` (through
    // BulletController::HandFlightTo): the shot being fired, or the last one, is that
    // bullet from now on.
    void ShotBulletReplaced(BulletController& fired, BulletController& replacement);
    // What damaged this shooter last (a bullet's is cleared once its hit is done).
    GameObject* LastObjectDamagedBy() const { return lastObjectDamagedBy.Get(); }
    // A "Headshot" was sent for the current shot.
    bool HeadShotEventFired() const { return headShotEventFired; }
    // The level controller's view of the shots (the swing tutorial, the slow motion).
    Connection OnShotFired(std::function<void()> listener) {
        return onShotFired.Connect(std::move(listener));
    }
    Transform* WeaponPropTransform() const;
    GameObject* FirstOpponentOfShot(GameObject& shot) const;
    const duel::CharacterData* CharacterData() const {
        return characterData ? &*characterData : nullptr;
    }
    Transform* Head() const { return head.Get(); }
    const WeaponAsset* CurrentWeapon() const { return currentWeapon; }
    const HeadwearAsset* CurrentHeadwear() const { return currentHeadwear; }
    GameObject* RicochetBoxes() const { return ricochetBoxes.Get(); }
    // The powerup asset held. Writing assigns it: the old behaviour's Unset, then the
    // new one's (the asset's own component, shared by every shooter given the asset)
    // shooter := this and OnSet.
    const PowerupAsset* CurrentPowerup() const { return currentPowerupAsset; }
    void SetCurrentPowerup(const PowerupAsset* asset);
    // The held powerup's behaviour component (null without one).
    ShooterPowerup* PowerupBehaviour() const;
    bool IsDummy() const { return isDummy; }
    void SetIsDummy(bool value);
    // frozenCounter > 0. Writing true adds one, false takes one away (never below 0),
    // then stops or restarts the animation and the body's rotations.
    bool IsFrozen() const { return frozenCounter > 0; }
    int FrozenCounter() const { return frozenCounter; }
    void SetIsFrozen(bool value);
    // The one-of-a-kind effects running, by template name (PlayUniqueFX).
    const std::map<std::string, Ref<despawnMe>>& CurrentUniqueFX() const { return currentUniqueFX; }
    // The right-hand prop muscle holds a prop.
    bool HasWeapon() const;

    // ---- Lifecycle and control (ShooterLifecycle.cpp) -----------------------------------
    void ResetShooter(Transform* spawn);
    void ResetHealth();
    void Revive(float health);
    void ResetArmSwing();
    void ResetAnimator(bool rebind);
    void SetStats(float maxHealth, float baseDamage);
    // Swaps in other shared health values (several-enemy stages).
    void SetSOHealthVariables(SharedRef<float> currentHealthValue,
                              SharedRef<float> baseMaxHealthValue,
                              SharedRef<float> currentHealthNormalized);
    void SetActive(bool value, bool shoot);
    void SetActive(bool value) { SetActive(value, false); }
    void SetMoving(bool value);
    void StopMoving() { SetMoving(false); }
    void StopMoving(const glm::vec3& /*position*/) { SetMoving(false); }
    void LookAtOpponent(bool look, bool shoot, bool setActive);
    void LookAtOpponentInstant(bool look, bool shoot);
    void LookAtShop(Transform* shop);
    void DoDance(float delay);
    void LoseHeadwear();
    void DropWeapon();
    void PlayUniqueFX(TemplateRef effect, float timer);
    void CancelUniqueFX(TemplateRef effect);

    // ---- Health stages (ShooterHealthStages.cpp) ----------------------------------------
    int GetHealthStagePassed(int health, int previousHealth) const;
    int GetHealthAtHealthStage(int stage) const;
    bool PassedHealthStage(int health, int previousHealth) const;
    // Enemies: the damage through the health stages (stops at a crossed threshold).
    void ApplyDamage(float damage);

    // ---- Aiming (ShooterAiming.cpp) -----------------------------------------------------
    // The shot direction: the muzzle's forward flattened into the duel plane (not normalised).
    glm::vec3 GetAim() const;
    void AimInit();
    void SetAiming(bool aim);
    void SetArmPinWeight() { SetArmPinWeight(0.0f, 2.0f, 0.07f); }
    void SetArmPinWeight(float pinWeight, float muscleDamper, float muscleWeight);
    void SetAimSolverBones(CharacterPuppet* body);
    void AimAndShootFromTouchPoint();

    // ---- Firing (ShooterFiring.cpp, ShooterAimQueries.cpp) -------------------------------
    void Shoot();
    bool AbleToShoot() const;
    void SendHeadshotEvent(GameObject* bulletObject);
    void AimAndShootRandom();
    // A zero position means the muzzle's position; a zero aim means GetAim() (only in
    // GetRigidbodyAimedAt and the queries built on it).
    Rigidbody* GetRigidbodyAimedAt(glm::vec3 position, glm::vec3 aim, float radius) const;
    std::vector<Rigidbody*> GetRigidbodiesAimedAt(glm::vec3 position, glm::vec3 aim,
                                                  float radius) const;
    bool IsAimedAtAlly(glm::vec3 position, glm::vec3 aim, float radius) const;
    bool IsAimedAtHead(glm::vec3 position, glm::vec3 aim, float radius) const;
    bool IsAimedAtHeadThrough(glm::vec3 position, glm::vec3 aim, float radius) const;
    ShooterController* GetOpponentAimedAtHeadThrough(glm::vec3 position, glm::vec3 aim,
                                                     float radius) const;
    bool IsAimedAtExplosiveThrough(glm::vec3 position, glm::vec3 aim, float radius) const;
    ShooterController* GetOppponentAimedAt(glm::vec3 position, glm::vec3 aim, float radius) const;
    bool TrackBulletForHeadshot() const;

    // ---- Hits (ShooterHits.cpp) ---------------------------------------------------------
    GameObject& damageableObject() override { return gameObject(); }
    void RegisterHit(Rigidbody* rigidbody, const glm::vec3& contactPoint,
                     IDamaging* damagingObject) override;
    bool IsRigidbodyPartOf(const Rigidbody* rigidbody) const override;
    void DoDie();
    void DoHealthStageDefeat();

    // ---- Equipment (ShooterEquipment.cpp) -----------------------------------------------
    // `replacementShader` empty: the materials are left alone.
    void SetWeapon(const WeaponAsset* newWeapon,
                   std::optional<ShaderKind> replacementShader = std::nullopt,
                   Color toonyColor = Color::White(), bool flash = false);
    // SetWeapon with a copy of `weapon` that the shooter keeps for as long as it lives
    // (the callers that hand "a fresh copy of the weapon" use this).
    void SetWeaponCopy(const WeaponAsset& weapon,
                       std::optional<ShaderKind> replacementShader = std::nullopt,
                       Color toonyColor = Color::White(), bool flash = false);
    void SetHeadwear(const HeadwearAsset* newHeadwear, bool matchMaterial);
    void ResetHeadWear();
    // Null: nothing happens.
    void SetSkin(const duel::CharacterData* character);
    void SetWholeSkin(const ShooterWholeSkin* data);
    void SetSkinShader(std::optional<ShaderKind> shader, Color color, bool duplicated);
    void SetDummyShader(std::optional<ShaderKind> shader, Color color);
    const Mesh* GetMesh() const;
    const Material* GetMaterial() const;

    // ---- Engine hooks -------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

  private:
    // Data sets the fields below through member pointers before the component wakes.
    friend void RegisterShooterTypes(TypeRegistry& registry);
    // Tests only: tests/game/combat/ShooterControllerTestAccess.h.
    friend struct ShooterControllerTestAccess;

    // ---- State, in the game's order -----------------------------------------------------
    // The fields data may set; those marked "editor" are set by data only.
    Ref<CharacterPuppet> puppet;          // the body in use (editor; replaced by skins)
    Ref<CharacterPuppet> puppetOverride;  // an alternative body switched off on creation (editor)
    TemplateRef muzzleFlash;              // spawned at each shot (editor)
    Ref<Transform> muzzleFlashSpawn;      // the muzzle: the weapon's trajectory line origin
    Ref<Transform> meshRootMuzzleFlashTransform;  // at the muzzle, under the prop's mesh root; the
                                                  // aim transform
    TemplateRef bullet;                           // spawned by a shot (editor)
    TemplateRef bulletImpact;                     // where a shot hits this shooter (editor)
    TemplateRef dummyBulletImpact;                // the same while a practice dummy (editor)
    bool isPlayer = false;                        // tag "Player"; set on the first frame
    SharedRef<int> currentLevel;                  // the current level number
    SharedRef<float> currentHealth{100.0f};
    Ref<TrajectoryLineController> trajectoryLine;
    float cooldownTime = 0.25f;  // seconds between two shots at least
    bool canShoot = true;        // false while the cooldown runs
    Ref<ShooterController> opposingShooter;
    std::vector<Ref<ShooterController>>
        otherOpposingShooters;            // a new empty list on the first frame
    bool active = false;                  // takes part in the fight (may aim and shoot)
    bool stayOnGround = true;             // snapped to the ground every frame
    float maxWaitTime = 2.0f;             // upper bound of the enemy's wait between shots
    float ShotWaitTimeMultiplier = 1.0f;  // stretches the enemy's wait (1 again on the first frame)
    float DamageMultiplier = 1.0f;        // stamped on each bullet fired
    bool CanKill = false;  // this shooter's hits may take the last health (true on the first frame)
    bool isDummy = false;  // a practice dummy (see SetIsDummy)
    Ref<GameObject> dummy;            // the dummy body shown instead (editor)
    Ref<Rigidbody> dummyBody;         // the dummy's physics body (editor)
    Ref<GameObject> shooterMesh;      // the character's default visible mesh object (editor)
    SharedRef<float> baseMaxHealth;   // maximum health (editor)
    SharedRef<float> basePowerValue;  // base damage of this shooter's hits (editor)
    const WeaponAsset* currentWeapon = nullptr;
    const HeadwearAsset* currentHeadwear = nullptr;
    Ref<PuppetProp> weaponProp;       // held by the right hand
    Ref<PuppetProp> headwearProp;     // held by the head
    Ref<Transform> cachedSpawnPoint;  // the spawn point of the last reset
    bool headShotEventFired = false;  // a "Headshot" was sent for the current shot
    Ref<PathFollower> pathFollower;   // found on the first frame; may be absent
    bool aiming = false;
    bool waitingToShoot = false;
    bool moving = false;
    bool stumbling = false;
    Ref<duel::AimSolver> aimSolver;      // editor
    float aimWeight = 0.0f;              // 0..1, the current aiming blend
    bool aimingUp = true;                // direction of the sweep
    float aimAngle = 0.0f;               // degrees, pitch of the aim rotator (negative: up)
    float aimSpeed = 1.25f;              // degrees per frame
    float shootAimWeight = 0.0f;         // aim weight right after a shot
    float upperRotationCap = -50.0f;     // degrees
    float lowerRotationCap = 45.0f;      // degrees
    Ref<GameObject> aimRotator;          // its first child is the aim target (editor)
    Ref<Transform> head;                 // editor
    Ref<GameObject> skinVirtualCamera;   // a VirtualCamera of the skin screens
    std::string originalDanceAnimation;  // the name of the dance clip that skins replace (editor)
    const PowerupAsset* currentPowerupAsset = nullptr;  // may be preset in data
    Ref<ShooterPowerup> currentPowerup;                 // the powerup's behaviour component
    Ref<GameObject> ricochetBoxes;  // walls of the ricochet powerup; off on creation
    std::map<std::string, Ref<despawnMe>>
        currentUniqueFX;         // running one-of-a-kind effects by template name
    bool ForceHeadshot = false;  // every shot flies at the opponent's head
    Ref<GameObject> lastObjectDamagedBy;
    Ref<BulletController> lastBulletShot;
    Ref<GameObject> alternativeBody;          // the instantiated alternative or skin body
    Ref<CharacterPuppet> defaultModelPuppet;  // the default body, kept while another is in use
    int healthStages = 1;
    int frozenCounter = 0;  // freeze nesting count
    // The runtime state, the shooter's own.
    Signal<> onShotFired;                               // after every shot
    std::optional<duel::CharacterData> characterData;   // the character shown (set by SetSkin)
    RoutineHandle AIShootRoutine;                       // the enemy's pending shot
    const ShooterWholeSkin* currentSkinData = nullptr;  // the whole skin worn, if any

    // ---- Helpers ---------------------------------------------------------------------------
    // Aiming.
    void AimingStep();
    void SweepStep();
    void BlendAim(float rate, bool setPositionWeight);
    void RelaxArm();
    Transform* AimTarget() const;
    void StartRandomAimShot(float realDelay);
    void RunDueDelayedShot();
    // Firing.
    Routine Cooldown(float seconds);
    Routine DelayedShot(float delay);
    void ScheduleShot(float minDelay, float maxDelay);
    void CancelPendingShot();
    void OpenFireAsEnemy();
    glm::vec3 MuzzlePosition() const;
    ShooterController* OwnerOfMuscle(const Rigidbody* body, PuppetMuscle** muscle) const;
    // GetRigidbodiesAimedAt into aimedBodies_ (valid until the next call): the casts of a
    // shot reuse the same room and touch no heap.
    const std::vector<Rigidbody*>& CollectRigidbodiesAimedAt(glm::vec3 position, glm::vec3 aim,
                                                             float radius) const;
    // Lifecycle.
    Routine DanceSequence(float delay);
    void TurnToFace(const glm::vec3& point, float duration, bool withCallbacks, bool setActive,
                    bool shoot);
    // Equipment.
    void MountWeaponCopy();
    void DestroyWeaponPropObject();
    void ReplaceMuzzleTransform();

    Connection endReachedConnection_;
    RoutineHandle cooldownRoutine_;
    Tween randomAimCall_;
    // The bullet of the shot Shoot() is firing, while it runs (a powerup may swap it).
    BulletController* shotBullet_ = nullptr;
    bool delayedShotDue_ = false;  // a touch-point or random-aim shot is due this frame
    // Scratch of the casts along a shot (CollectRigidbodiesAimedAt), kept with their room.
    mutable std::vector<RaycastHit> aimHits_;
    mutable std::vector<Rigidbody*> aimedBodies_;
    // Fresh copies of weapon assets made to re-mount the carried weapon on a new body.
    std::vector<std::unique_ptr<WeaponAsset>> weaponCopies_;
};

}  // namespace duel
