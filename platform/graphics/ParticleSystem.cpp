/*
 * Keeps the particles in one array whose first count_ entries are alive, and moves them through a
 * small state machine. Play, Stop, Clear and Emit change state_ and count_; Advance then ages,
 * moves and emits, and both it and Emit create particles through EmitBatch. Finishing and Stopping
 * emit nothing by themselves but let the live particles run out, and Stopped makes Advance return
 * at once. Awake has to run first, because it seeds random_ and sizes the array.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Scalar.h"

namespace duel {

namespace {

// Emission counts are read off the cycle clock; this keeps a time that lands on a
// whole particle by arithmetic (0.1 s at 10/s) from flooring one short.
constexpr double kCountSlack = 1e-4;

}  // namespace

// Visits this system, then the descendants depth first. Objects are visited whether active or not,
// so each callback checks isActiveAndEnabled itself.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& apply) {
    apply(*this);
    if (!withChildren) return;
    // Walk the transform tree without a list: Play and Stop run per shot.
    struct Walker {
        F& apply;
        void Visit(Transform& t) {
            for (int i = 0; i < t.childCount(); ++i) {
                Transform& child = *t.GetChild(i);
                if (auto* ps = child.gameObject().GetComponent<ParticleSystem>()) apply(*ps);
                Visit(child);
            }
        }
    };
    Walker{apply}.Visit(transform());
}

void ParticleSystem::Awake() {
    // Through 32 bits first, so a negative seed is not sign-extended: -1 gives 4294967295.
    std::uint64_t seed = static_cast<std::uint32_t>(randomSeed);
    if (randomSeed == 0) {
        // Two statements: the order of the draws must not be left to the compiler.
        const std::uint64_t high = world().random().NextBits();
        seed = (high << 32) | world().random().NextBits();
    }
    random_.Reseed(seed);
    EnsureCapacity();
}

void ParticleSystem::OnRendererEnable() {
    if (playOnAwake) Play(false);
}

// Leaves emittedInCycle_ and burstDue_ as they are, since Play resets both.
void ParticleSystem::OnRendererDisable() {
    count_ = 0;
    state_ = State::Stopped;
    time_ = 0.0;
}

void ParticleSystem::EnsureCapacity() {
    const auto wanted = static_cast<std::size_t>(std::max(maxParticles, 0));
    // A negative maxParticles counts as 0. Shrinking cuts off the tail, so count_ is clamped to
    // keep the live range inside the array.
    if (particles_.size() == wanted) return;
    particles_.resize(wanted);
    count_ = std::min(count_, static_cast<int>(wanted));
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // A system that is Finishing or Stopping restarts here; one already Playing keeps its
        // place in the cycle.
        if (!ps.isActiveAndEnabled() || ps.state_ == State::Playing) return;
        ps.EnsureCapacity();
        ps.state_ = State::Playing;
        ps.time_ = 0.0;
        ps.emittedInCycle_ = 0;
        // The burst waits for the next Advance; Play itself creates no particle.
        ps.burstDue_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        if (!ps.isActiveAndEnabled()) return;
        // Cleared before EndEmission, which then sees no particles and goes straight to Stopped.
        if (behavior == StopBehavior::StopEmittingAndClear) ps.count_ = 0;
        if (ps.state_ != State::Stopped) ps.EndEmission(State::Stopping);
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (!ps.isActiveAndEnabled()) return;
        ps.count_ = 0;
        if (ps.state_ == State::Finishing || ps.state_ == State::Stopping)
            ps.state_ = State::Stopped;
    });
}

// Enters `next` only while particles remain to live out.
void ParticleSystem::EndEmission(State next) {
    state_ = count_ > 0 ? next : State::Stopped;
    burstDue_ = false;
}

void ParticleSystem::Emit(int count) {
    if (!isActiveAndEnabled() || count <= 0) return;
    EmitBatch(count);
    // Left in Stopped, the new particles would freeze, because Advance returns early in that
    // state.
    if (state_ == State::Stopped && count_ > 0) state_ = State::Stopping;  // lives out, then stops
}

// The fraction is dropped each cycle, not carried over: 2.5 per second for 3 s is 7.5, so 7.
int ParticleSystem::CycleTotal() const {
    return static_cast<int>(
        std::floor(static_cast<double>(std::max(rateOverTime, 0.0f)) * duration + kCountSlack));
}

// Emits what fits: with 95 of 100 slots in use, a count of 10 yields 5.
void ParticleSystem::EmitBatch(int count) {
    const int room = capacity() - count_;
    const int n = std::min(count, room);
    if (n <= 0) return;
    const bool world = simulationSpace == SimulationSpace::World;
    // In World space the placement is applied once, at birth. The matrix scales the start
    // position, while velocity only gets the rotation, so object scale does not change speed.
    const glm::mat4 toWorld = world ? transform().localToWorldMatrix() : glm::mat4(1.0f);
    const glm::quat turn = world ? transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // An angle of 0 pins z to 1, straight ahead; 90 gives a hemisphere and 180 the whole sphere.
    const float cosAngle = std::cos(Clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad);
    for (int k = 0; k < n; ++k) {
        glm::vec3 direction;
        glm::vec3 position{0.0f};
        if (shape == EmitterShape::Cone) {
            // Uniform over the spherical cap around +z.
            const float z = random_.Range(cosAngle, 1.0f);
            const float phi = random_.Range(0.0f, 2.0f * kPi);
            // Rounding could push 1 - z * z just below zero, and the root would be NaN.
            const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {s * std::cos(phi), s * std::sin(phi), z};
            if (radius > 0.0f) {
                const glm::vec2 d = random_.InsideUnitCircle() * radius;
                position = {d.x, d.y, 0.0f};
            }
        } else {
            direction = random_.OnUnitSphere();
            // Placed along its own direction, so the particle moves straight away from the centre.
            position = direction * (radius * random_.Value());
        }
        Particle& p = particles_[static_cast<std::size_t>(count_++)];
        // The order and number of draws decide what a seed produces; adding or moving one changes
        // every later particle.
        const float speed = random_.Range(startSpeed.min, startSpeed.max);
        // The floor keeps age / lifetime from dividing by zero.
        p.lifetime = std::max(random_.Range(startLifetime.min, startLifetime.max), 1e-4f);
        p.size = random_.Range(startSize.min, startSize.max);
        p.age = 0.0f;
        p.position = glm::vec3(toWorld * glm::vec4(position, 1.0f));
        p.velocity = turn * direction * speed;
    }
}

void ParticleSystem::Advance(float dt) {
    if (state_ == State::Stopped) return;
    dt = std::max(dt, 0.0f);

    // Age and move; the dead are swapped out with the last live particle.
    glm::vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    // Local velocities are in the object's axes, so world down is turned into them; otherwise
    // particles would fall along a tilted emitter's own y.
    if (simulationSpace == SimulationSpace::Local)
        gravity = transform().InverseTransformDirection(gravity);
    for (int i = 0; i < count_;) {
        Particle& p = particles_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // i stays put, because the particle swapped in has not been aged yet.
            p = particles_[static_cast<std::size_t>(--count_)];
            continue;
        }
        // Velocity first, then position with the new velocity: from rest, 0.1 s at 9.81 gives
        // -0.981 m/s and a move of -0.0981 m.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }

    // Emission follows the movement, so new particles end this step at age 0 where they were born.
    if (state_ == State::Playing) {
        const bool burst = emission == EmissionKind::Burst;
        if (burstDue_ && burst) EmitBatch(burstCount);
        burstDue_ = false;
        // The floor also guarantees that the loop ends: with a zero cycle, time_ would never drop
        // below it.
        const double cycle = std::max(duration, 1e-3f);
        time_ += dt;
        // One pass per cycle touched. At 10/s over 1 s, going from 0.95 (9 emitted) to 1.05 emits
        // the tenth, wraps to 0.05, and the second pass finds nothing due.
        for (;;) {
            const bool wraps = time_ >= cycle;
            if (!burst) {
                // Continuous: everything due by now, the whole cycle's share at its end.
                const int total = CycleTotal();
                const int due = wraps ? total
                                      : std::min(total, static_cast<int>(std::floor(
                                                            rateOverTime * time_ + kCountSlack)));
                if (due > emittedInCycle_) EmitBatch(due - emittedInCycle_);
                // Never goes back when the rate is lowered mid-cycle, and counts particles dropped
                // for lack of room, so neither is emitted again later.
                emittedInCycle_ = std::max(emittedInCycle_, due);
            }
            if (!wraps) break;
            if (!loop) {
                // Held at the cycle's end, so time() does not report the overshoot.
                time_ = cycle;
                EndEmission(State::Finishing);
                break;
            }
            time_ -= cycle;
            emittedInCycle_ = 0;
            // The burst of the cycle just begun; a step that crosses two cycle ends fires two.
            if (burst) EmitBatch(burstCount);
        }
    }
    if (state_ != State::Playing && count_ == 0) state_ = State::Stopped;
}

glm::mat4 ParticleSystem::simulationToWorld() const {
    return simulationSpace == SimulationSpace::World ? glm::mat4(1.0f)
                                                     : transform().localToWorldMatrix();
}

// The index must be below particleCount(); it is not checked, and higher slots hold dead
// particles.
glm::vec3 ParticleSystem::ParticleWorldPosition(int index) const {
    const glm::vec3& p = particles_[static_cast<std::size_t>(index)].position;
    return simulationSpace == SimulationSpace::World ? p : transform().TransformPoint(p);
}

Color ParticleSystem::ParticleColor(int index) const {
    const Particle& p = particles_[static_cast<std::size_t>(index)];
    return Lerp(startColor, endColor, p.age / p.lifetime);
}

float ParticleSystem::ParticleSize(int index) const {
    const Particle& p = particles_[static_cast<std::size_t>(index)];
    // Size 0.2 with endSizeScale 0.5 is 0.15 at half life.
    return p.size * LerpUnclamped(1.0f, endSizeScale, Clamp01(p.age / p.lifetime));
}

Bounds ParticleSystem::bounds() const {
    if (count_ == 0) return Bounds{transform().position(), glm::vec3(0.0f)};
    const glm::mat4 toWorld = simulationToWorld();
    Bounds b;
    for (int i = 0; i < count_; ++i) {
        const glm::vec3 centre =
            glm::vec3(toWorld * glm::vec4(particles_[static_cast<std::size_t>(i)].position, 1.0f));
        const Bounds one{centre, glm::vec3(ParticleSize(i) * 0.5f)};
        // Starts from the first box, so a default Bounds never gets merged in.
        if (i == 0) {
            b = one;
        } else {
            b.Encapsulate(one);
        }
    }
    return b;
}

}  // namespace duel
