#pragma once
// ParticleSystem: an emitter of simple particles (muzzle flashes, impacts, trails,
// coins, fire, ice) and their simulation. The render module only reads the live
// particles' positions, sizes and colours; everything else happens here.
//
// A cycle lasts `duration` seconds of game time (real time with
// `useUnscaledTime`). A Burst system emits `burstCount` particles at the start of
// each cycle; a Continuous one emits `rateOverTime` per second, spread evenly
// (floor(rate x duration) per cycle, to the particle). With `loop` the cycles
// repeat until Stop; without, emission ends with the first cycle and the system
// stops once its last particle dies. Particles live a lifetime drawn from
// `startLifetime`, start at a speed from `startSpeed` in a direction from the
// shape, fall with `gravityModifier` x 9.81 m/s^2, go from `startColor` to
// `endColor` and from their size to size x `endSizeScale` over their life.
//
// Shapes: Cone emits along the object's +z within `coneAngle` degrees of it, from
// a disc of `radius` across z; Sphere emits outward in every direction from a ball
// of `radius`. Local simulation space keeps particles in the object's space (they
// move with it); World leaves them where they were emitted.
//
// Lifecycle: with `playOnAwake` the system plays each time it goes live (pooled
// effects replay when reused); going dead (disabled, object deactivated or
// destroyed) stops it and drops its particles. Play, Stop, Clear and Emit do
// nothing on a system that is not live.
//
// Determinism and memory: each system draws its own random numbers from a
// generator seeded once, when it awakes, from `randomSeed` or, when that is 0,
// from the World's Random; so runs with one World seed repeat exactly, while a
// designer retuning an effect does not shift the game's other random draws.
// Storage for `maxParticles` is made when the system awakes (and again only if
// Play finds the capacity raised): stepping never allocates. Emission past the
// capacity is dropped.

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/Particle.h"
#include "platform/graphics/ParticleRange.h"
#include "platform/graphics/Renderer.h"
#include "platform/math/Color.h"
#include "platform/time/Random.h"

namespace duel {

class ParticleSystem : public Renderer {
  public:
    enum class EmissionKind { Burst, Continuous };
    enum class EmitterShape { Cone, Sphere };
    enum class SimulationSpace { Local, World };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    static constexpr float kGravity = 9.81f;  // m/s^2, down (-y)

    float duration = 1.0f;  // seconds of one cycle (> 0)
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 100;
    EmissionKind emission = EmissionKind::Continuous;
    int burstCount = 10;
    float rateOverTime = 10.0f;  // particles per second
    ParticleRange startLifetime{1.0f, 1.0f};
    ParticleRange startSpeed{5.0f, 5.0f};
    ParticleRange startSize{0.1f, 0.1f};
    Color startColor = Color::White();
    Color endColor = Color::White();
    float endSizeScale = 1.0f;
    float gravityModifier = 0.0f;
    EmitterShape shape = EmitterShape::Cone;
    float coneAngle = 25.0f;  // degrees, 0..180
    float radius = 0.0f;      // metres
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;
    int randomSeed = 0;

    RendererKind kind() const override { return RendererKind::Particles; }
    Bounds bounds() const override;

    // Starts a new cycle (particles alive stay); nothing when already playing.
    // `withChildren` does the same for the systems on the objects below this one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Drops every live particle; emission goes on if playing.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, whether or not the system plays.
    void Emit(int count);

    // Playing: emitting, or a non-looping system past its duration with particles
    // still alive; false once Stop is called.
    bool isPlaying() const { return state_ == State::Playing || state_ == State::Finishing; }
    bool isEmitting() const { return state_ == State::Playing; }
    // Not playing and no particle left.
    bool isStopped() const { return !isPlaying() && count_ == 0; }
    bool IsAlive() const { return isEmitting() || count_ > 0; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    int particleCount() const { return count_; }
    int capacity() const { return static_cast<int>(particles_.size()); }

    // The live particles, in simulation space; valid until the next Advance, Emit or Clear.
    std::span<const Particle> particles() const {
        return {particles_.data(), static_cast<std::size_t>(count_)};
    }
    // Simulation space to world: identity in World space, the object's matrix in Local.
    glm::mat4 simulationToWorld() const;
    glm::vec3 ParticleWorldPosition(int index) const;
    Color ParticleColor(int index) const;
    float ParticleSize(int index) const;

    // One simulation step of `dt` seconds: ages and moves the live particles, drops
    // the dead, then emits what the cycle asks. The RendererRegistry calls it once a
    // frame for live systems; tests may call it directly.
    void Advance(float dt);

    void Awake() override;

  protected:
    void OnRendererEnable() override;
    void OnRendererDisable() override;

  private:
    enum class State { Stopped, Playing, Finishing, Stopping };

    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& apply);
    void EnsureCapacity();
    int CycleTotal() const;
    void EmitBatch(int count);
    void EndEmission(State next);

    std::vector<Particle> particles_;
    int count_ = 0;
    State state_ = State::Stopped;
    double time_ = 0.0;
    int emittedInCycle_ = 0;
    bool burstDue_ = false;
    Random random_;
};

}  // namespace duel
