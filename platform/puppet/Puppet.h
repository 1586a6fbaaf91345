#pragma once
// Puppet: an active ragdoll. It drives the PuppetMuscles on the objects under it (each a
// Rigidbody with a CapsuleCollider and a joint to its parent muscle) towards the pose of
// an animated skeleton (each muscle's target bone), and shows the bodies on that skeleton.
//
// Frame order (World.h):
//   fixed step   FixedUpdate drives the muscles towards the targets read last frame
//                (active), or moves the kinematic bodies onto them (kinematic); then the
//                physics step.
//   Puppets      after the animators (FramePhase::Animation) and the aim solvers
//                (PuppetService runs those first): the targets are read, then the bodies
//                are shown on the skeleton (active; during a blend, mixed with the
//                animation). Disabled mode keeps the bodies on the targets instead.
//   next frame   bones the puppet overwrote get their animated pose back before the
//                animators run (PuppetService), so the animation is never read back.
//
// Active mode, each fixed step, per muscle (weights are the puppet's times the muscle's,
// faded by the state): the joint's servo motors turn the body towards the target's
// rotation relative to the parent target, at up to `muscleSpeed`, with at most
// `muscleSpring` x muscle weight x the mass the muscle carries (itself and the muscles
// below it) of torque; the joint's damping is `muscleDamping` x muscle damper x that mass;
// the pin changes the body's velocity towards reaching the target's position in one step,
// scaled by pinWeight ^ pinPow and weakened with distance by pinDistanceFalloff. Pins act
// on centres of mass: each body's is measured with its colliders on (at the start and at
// every change to active or kinematic), since without them the mass sits at the pivot.
// A prop held on a joint is pinned the same way, with its holding muscle's weights (times
// the mount's pinWeight), towards the pose its mount gives it on the target bone: its
// position, and its turn too, since one point leaves it free to turn about that point.
// Its mass hangs at the end of the limb: a limb held only by its muscles' pins (muscle
// weight 0, as an aiming arm is) would otherwise sag under it, the prop turning about the
// hand's pin close to the wrist, and the limb's twist, which position pins cannot see,
// would be left to chance.
//
// State. Dead fades the weights to the dead ones (deadPinWeight, deadMuscleWeight,
// deadMuscleDamper) over `blendTime` and the body falls limp; Alive fades them back.
// Mode. A change to kinematic or disabled blends what is seen from the bodies to the
// animation over `blendTime`; a change to active starts the bodies on the targets at rest.
//
// Starting. The first time the puppet starts, each muscle's object is placed on its
// target bone, and the relative poses of the bones then are the joints' rest poses (the
// limits are measured from them): build templates with the skeleton at rest. Switching
// the component off takes the bodies out of the motion (kinematic, without colliders,
// no joints); switching it on again starts it over: bodies at the targets at rest, joints
// and held props attached anew, no blends running.
//
// Props are held by PuppetPropMuscles below the muscles (see there).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/puppet/PuppetMode.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace duel {

class PhysicsService;
class PuppetMuscle;
class PuppetPropMuscle;
class PuppetService;
class Rigidbody;
class Transform;
class TypeRegistry;

class Puppet : public Component {
  public:
    // ---- Data (tuned in the body template) ---------------------------------------
    // The animated character's root: Teleport moves it. Null: this object.
    Ref<Transform> targetRoot;
    float blendTime = 0.1f;           // seconds of the mode and state blends (0: at once)
    float pinWeight = 1.0f;           // multiplies every muscle's pin weight
    float muscleWeight = 1.0f;        // multiplies every muscle's muscle weight
    float muscleSpring = 40.0f;       // N*m of motor torque per kg carried, at weight 1
    float muscleSpeed = 15.0f;        // radians per second the motors turn at most
    float muscleDamping = 0.5f;       // N*m*s per radian per kg carried, at damper 1
    float pinPow = 4.0f;              // pin weights are raised to this power
    float pinDistanceFalloff = 5.0f;  // the pin weakens by 1 / (1 + falloff * distance^2)
    float targetJumpSpeed = 20.0f;  // a target faster than this (units/s) has jumped: not followed
    float deadPinWeight = 0.0f;
    float deadMuscleWeight = 0.01f;
    float deadMuscleDamper = 0.3f;

    // ---- Mode and state ------------------------------------------------------------
    PuppetMode mode() const { return mode_; }
    void SetMode(PuppetMode mode);
    PuppetState state() const { return state_; }
    void SetState(PuppetState state);
    bool isAlive() const { return state_ == PuppetState::Alive; }
    float BlendTime() const { return blendTime; }
    void SetBlendTime(float seconds) { blendTime = seconds; }

    // Moves the character root to `position`/`rotation` and every body, held prop and
    // read target with it, keeping their poses relative to the root; the bodies are left
    // at rest, and nothing is pulled back towards the old place.
    void Teleport(const glm::vec3& position, const glm::quat& rotation);

    // ---- Muscles -------------------------------------------------------------------
    // The muscles under this object, parents before children (found when the puppet
    // first wakes; the pointers stay valid while the body lives).
    const std::vector<PuppetMuscle*>& muscles() const { return muscles_; }
    int muscleCount() const { return static_cast<int>(muscles_.size()); }
    // The muscle whose body is `body` or whose joint is `joint`; null when none is.
    PuppetMuscle* GetMuscle(const Rigidbody* body) const;
    PuppetMuscle* GetMuscle(JointHandle joint) const;
    bool Owns(const PuppetMuscle* muscle) const;
    int IndexOf(const PuppetMuscle* muscle) const;
    // The prop mounts under the muscles, in hierarchy order.
    std::vector<PuppetPropMuscle*> propMuscles() const;

    // True while the puppet runs its bodies (switched on and started).
    bool isRunning() const { return running_ && !needsStart_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

  private:
    friend class PuppetService;
    friend class PuppetPropMuscle;
    friend void RegisterPuppetTypes(TypeRegistry& registry);

    struct Track {
        int parent = -1;                                 // index in muscles_, -1 for the root
        glm::vec3 restPosition{0.0f};                    // pivot in the parent muscle's frame
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};  // relative to the parent muscle
        float carriedMass = 0.0f;                        // the muscle's and its descendants' masses
        glm::vec3 localCenterOfMass{0.0f};               // in the body's frame
        glm::vec3 targetPosition{0.0f};                  // as read in the last Puppets phase
        glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 targetCenterOfMass{0.0f};
        glm::vec3 targetVelocity{0.0f};  // of the target's centre of mass
        glm::vec3 fromPosition{0.0f};    // what was seen when a mode blend began
        glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // A held prop's pin target, per mount (parallel to mounts_).
    struct PropTrack {
        int muscle = -1;      // index in muscles_ of the holding muscle
        Ref<Rigidbody> body;  // the prop body read last; null: nothing held
        glm::vec3 targetCenterOfMass{0.0f};
        glm::vec3 targetVelocity{0.0f};
        glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};  // of the prop's body
        glm::vec3 targetAngularVelocity{0.0f};             // radians per second, world axes
    };

    void CollectMuscles();
    // Everything Start does (see the header comment); false while bodies are missing.
    bool StartBodies();
    void StopBodies();
    void CreateJoint(int index);
    void ReadTargets(float dt, bool resetVelocity);
    void ReadPropTargets(float dt, bool resetVelocity);
    void Drive(float dt);
    void MoveKinematic();
    void KeepOnTargets();
    void ApplyBodyMode();
    void MeasureCentersOfMass();
    void ShowBodies(float dt);
    // The Puppets phase (PuppetService): start if due, read targets, show the bodies.
    void OnPuppetsPhase(float dt);
    // Every live prop mount, without the list propMuscles() builds (per-frame use).
    template <class F>
    void ForEachMount(F&& call) const {
        for (const Ref<PuppetPropMuscle>& mount : mounts_) {
            if (PuppetPropMuscle* m = mount.Get()) call(*m);
        }
    }
    PhysicsService& physics() const;
    PuppetService& service() const;

    PuppetMode mode_ = PuppetMode::Active;
    PuppetState state_ = PuppetState::Alive;
    std::vector<PuppetMuscle*> muscles_;
    std::vector<Ref<PuppetPropMuscle>> mounts_;
    std::vector<Track> tracks_;
    std::vector<PropTrack> propTracks_;
    bool collected_ = false;
    bool running_ = false;    // switched on (between OnEnable and OnDisable)
    bool needsStart_ = true;  // bodies to be (re)started at the next chance
    bool targetsRead_ = false;
    float stateWeight_ = 1.0f;    // 1 alive .. 0 dead
    float mappingWeight_ = 1.0f;  // 1: the bodies are seen, 0: the animation
};

}  // namespace duel
