// Emission, ageing and death of particles, frame by frame at 60 frames per second.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/World.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"

namespace duel {
namespace {

// The frame counts in these tests are worked out from this step: 0.25 s is 15 frames and 0.5 s is
// 30. Changing it moves the expected counts and ages.
constexpr float kDt = 1.0f / 60.0f;

// One world with a single object and a single particle system on it. The world owns both, so
// `object` and `ps` are plain pointers that are valid as long as the Effect lives.
struct Effect {
    World world;
    GameObject* object;
    ParticleSystem* ps;

    // `setup` runs before the system awakes and plays, as when the loader builds it.
    explicit Effect(const std::function<void(ParticleSystem&)>& setup, std::uint64_t seed = 7)
        : world(WorldSettings{seed}) {
        // The scope has to open before the object is created. It closes when the constructor
        // returns, and the system awakes then, so the fields written by `setup` are in place when
        // it decides whether to play.
        World::ConstructionScope scope(world);
        object = world.CreateGameObject("FX");
        ps = object->AddComponent<ParticleSystem>();
        setup(*ps);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }
};

// Sets up one burst and no second cycle. Equal lower and upper bounds take the randomness out of
// the lifetime, so the frame on which the particles die can be worked out.
void Burst(ParticleSystem& ps, int count, float lifetime) {
    ps.emission = ParticleSystem::EmissionKind::Burst;
    ps.burstCount = count;
    ps.loop = false;
    ps.startLifetime = {lifetime, lifetime};
}

TEST(ParticleSystemEmission, ABurstEmitsItsCountOnTheFirstFrame) {
    Effect fx([](ParticleSystem& ps) { Burst(ps, 12, 0.5f); });
    EXPECT_TRUE(fx.ps->isPlaying()) << "plays on awake";
    // Playing alone creates nothing: the burst comes out in the first step.
    EXPECT_EQ(fx.ps->particleCount(), 0);
    fx.Step();
    EXPECT_EQ(fx.ps->particleCount(), 12);
    // Eleven frames in all is about 0.18 s, well inside the 0.5 s lifetime, so no death can hide a
    // second burst.
    fx.Step(10);
    EXPECT_EQ(fx.ps->particleCount(), 12) << "one burst per cycle";
}

TEST(ParticleSystemEmission, ALoopingBurstFiresAgainEachCycle) {
    Effect fx([](ParticleSystem& ps) {
        // The long lifetime outlasts the test, so the particle count equals the total emitted so
        // far.
        Burst(ps, 3, 100.0f);
        ps.loop = true;
        ps.duration = 0.25f;
    });
    fx.Step(15);  // 0.25 s: the second cycle starts on the 15th frame
    EXPECT_EQ(fx.ps->particleCount(), 6);
    // Frames 16 to 29 lie inside the second cycle and add nothing. Frame 30 reaches 0.5 s, where
    // the third burst takes the count from 6 to 9.
    fx.Step(14);
    EXPECT_EQ(fx.ps->particleCount(), 6);
    fx.Step(1);
    EXPECT_EQ(fx.ps->particleCount(), 9);
}

TEST(ParticleSystemEmission, ContinuousEmissionSpreadsTheRateOverEachCycle) {
    Effect fx([](ParticleSystem& ps) {
        // Ten per second over 30 frames, half a second, is 5 more particles at each check. With a
        // lifetime of 100 s none is lost from the count.
        ps.rateOverTime = 10.0f;
        ps.duration = 1.0f;
        ps.startLifetime = {100.0f, 100.0f};
    });
    const int expected[] = {5, 10, 15, 20};  // after 30, 60, 90 and 120 frames
    for (int e : expected) {
        fx.Step(30);
        EXPECT_EQ(fx.ps->particleCount(), e);
    }
    EXPECT_TRUE(fx.ps->isEmitting()) << "it loops";
}

TEST(ParticleSystemEmission, ANonLoopingSystemEmitsOneCycleThenStopsWhenItsParticlesDie) {
    Effect fx([](ParticleSystem& ps) {
        ps.rateOverTime = 30.0f;
        ps.duration = 0.5f;
        ps.loop = false;
        // A lifetime of 15 frames is shorter than the 30-frame cycle, so particles die while
        // others are still being emitted.
        ps.startLifetime = {0.25f, 0.25f};
        ps.maxParticles = 100;
    });
    // Ends up as the count after the 14th step, the last one before a death is possible: 30 per
    // second for 14/60 s is 7.
    int emitted = 0;
    int previous = 0;
    for (int frame = 0; frame < 30; ++frame) {  // the 0.5 s cycle
        fx.Step();
        // No particle dies before 0.25 s, so early counts are all emissions; later ones
        // are checked by the total below.
        if (frame < 14) emitted = fx.ps->particleCount();
        // After the loop this is the count at the end of the cycle. It is above zero because
        // particles from the last quarter second are still alive.
        previous = fx.ps->particleCount();
    }
    EXPECT_EQ(emitted, 7) << "30/s for 14 frames";
    EXPECT_GT(previous, 0);
    EXPECT_FALSE(fx.ps->isEmitting());
    EXPECT_TRUE(fx.ps->isPlaying()) << "playing until the last particle dies";
    // Twenty frames are 0.33 s, longer than the 0.25 s lifetime, so even a particle emitted on the
    // cycle's last frame is gone and the system stops by itself.
    fx.Step(20);
    EXPECT_EQ(fx.ps->particleCount(), 0);
    EXPECT_TRUE(fx.ps->isStopped());
    EXPECT_FALSE(fx.ps->isPlaying());
}

TEST(ParticleSystemEmission, EmissionPastTheCapacityIsDropped) {
    Effect fx([](ParticleSystem& ps) {
        Burst(ps, 50, 1.0f);
        // The burst asks for 50 and there is room for 20, so the other 30 are lost rather than
        // growing the storage.
        ps.maxParticles = 20;
    });
    fx.Step();
    EXPECT_EQ(fx.ps->particleCount(), 20);
    EXPECT_EQ(fx.ps->capacity(), 20);
}

TEST(ParticleSystemLife, ParticlesAgeWithGameTimeAndDieAtTheirLifetime) {
    Effect fx([](ParticleSystem& ps) { Burst(ps, 4, 0.5f); });
    // The emitting frame adds no age. That is why 12 further frames give an age of 12 steps and
    // not 13.
    fx.Step();
    fx.Step(12);
    for (const Particle& p : fx.ps->particles()) EXPECT_NEAR(p.age, 12 * kDt, 1e-5f);

    fx.world.time().SetTimeScale(0.5f);  // slow motion slows them
    // Twelve frames at half speed add 6 steps of age, which makes 18 with the 12 from before.
    fx.Step(12);
    for (const Particle& p : fx.ps->particles()) EXPECT_NEAR(p.age, 18 * kDt, 1e-5f);
    fx.world.time().SetTimeScale(1.0f);

    // 18 + 10 = 28 steps is 0.467 s, still below the lifetime. Four more make 32 steps, 0.533 s,
    // and all four particles die.
    fx.Step(10);  // 28 frames of age
    EXPECT_EQ(fx.ps->particleCount(), 4);
    fx.Step(4);  // 32 frames: past 0.5 s
    EXPECT_EQ(fx.ps->particleCount(), 0);
}

TEST(ParticleSystemLife, UnscaledSystemsIgnoreSlowMotion) {
    Effect fx([](ParticleSystem& ps) {
        Burst(ps, 1, 10.0f);
        ps.useUnscaledTime = true;
    });
    fx.Step();
    fx.world.time().SetTimeScale(0.1f);
    // Scaled time would have aged the particle by 0.6 of a step here. Six full steps show that the
    // time scale is left out.
    fx.Step(6);
    EXPECT_NEAR(fx.ps->particles()[0].age, 6 * kDt, 1e-5f);
}

TEST(ParticleSystemLife, ColourAndSizeFollowTheParticlesAge) {
    Effect fx([](ParticleSystem& ps) {
        Burst(ps, 1, 1.0f);
        ps.startColor = Color{1, 1, 0, 1};
        ps.endColor = Color{1, 0, 0, 0};
        ps.startSize = {0.2f, 0.2f};
        ps.endSizeScale = 0.0f;
    });
    fx.Step();
    fx.Step(30);
    // The blend runs over age divided by lifetime, and with a lifetime of 1 the age is that
    // fraction. At about t = 0.5, green and alpha are halfway from 1 to 0 and the size is halfway
    // from 0.2 to 0, about 0.1.
    const float t = fx.ps->particles()[0].age;  // lifetime 1
    EXPECT_NEAR(fx.ps->ParticleColor(0).g, 1 - t, 1e-5f);
    EXPECT_NEAR(fx.ps->ParticleColor(0).a, 1 - t, 1e-5f);
    EXPECT_NEAR(fx.ps->ParticleSize(0), 0.2f * (1 - t), 1e-5f);
}

TEST(ParticleSystemLife, GravityPullsThemDown) {
    Effect fx([](ParticleSystem& ps) {
        Burst(ps, 1, 10.0f);
        // With no starting speed, gravity is the sole source of the motion measured below.
        ps.startSpeed = {0.0f, 0.0f};
        ps.gravityModifier = 2.0f;
    });
    fx.Step();
    // Sixty frames after the emitting one make t = 1 s. At twice gravity the speed is 2g and the
    // exact fall is 2g / 2 = g. The stepped fall is larger by 2g * dt / 2 = g * dt, which gives
    // the factor 1 + kDt.
    fx.Step(60);
    const Particle& p = fx.ps->particles()[0];
    EXPECT_NEAR(p.velocity.y, -2.0f * ParticleSystem::kGravity, 1e-3f);
    // Semi-implicit steps land a little below the exact -g t^2 / 2 (by g t dt / 2).
    EXPECT_NEAR(p.position.y, -ParticleSystem::kGravity * (1.0f + kDt), 2e-3f);
}

TEST(ParticleSystemShape, AConeSprayAlongTheObjectsForwardWithinItsAngle) {
    Effect fx([](ParticleSystem& ps) {
        Burst(ps, 200, 1.0f);
        // Room for the whole burst, so the spread is judged on all 200 directions.
        ps.maxParticles = 200;
        ps.shape = ParticleSystem::EmitterShape::Cone;
        ps.coneAngle = 20.0f;
        // In world space the velocities can be compared directly with the world's x axis.
        ps.simulationSpace = ParticleSystem::SimulationSpace::World;
    });
    // The turn has to come before the first step, since the burst takes its direction from the
    // object's rotation when it is emitted.
    fx.object->transform().SetRotation(Euler(0, 90, 0));  // forward is +x
    fx.Step();
    float widest = 0.0f;
    for (const Particle& p : fx.ps->particles())
        widest = std::max(widest, Angle(p.velocity, {1, 0, 0}));
    EXPECT_LE(widest, 20.0f + 1e-3f);
    EXPECT_GT(widest, 15.0f) << "they fill the cone rather than a thin jet";
}

TEST(ParticleSystemShape, ASphereSpraysEveryWay) {
    Effect fx([](ParticleSystem& ps) {
        Burst(ps, 200, 1.0f);
        ps.maxParticles = 200;
        ps.shape = ParticleSystem::EmitterShape::Sphere;
        ps.radius = 0.5f;
    });
    fx.Step();
    // Both start at zero, so if no velocity pointed to one side of an axis, that bound would stay
    // at 0 and fail the check.
    glm::vec3 lo{0.0f}, hi{0.0f};
    for (int i = 0; i < fx.ps->particleCount(); ++i) {
        const glm::vec3 v = fx.ps->particles()[static_cast<std::size_t>(i)].velocity;
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // No start speed is set here, so these limits rely on the default being above 4; a slower
        // default would break the test without any fault in the shape.
        EXPECT_LT(lo[axis], -4.0f);
        EXPECT_GT(hi[axis], 4.0f);
    }
}

TEST(ParticleSystemShape, LocalParticlesMoveWithTheObjectAndWorldOnesStay) {
    for (auto space :
         {ParticleSystem::SimulationSpace::Local, ParticleSystem::SimulationSpace::World}) {
        Effect fx([space](ParticleSystem& ps) {
            Burst(ps, 1, 10.0f);
            // A particle without speed stays where it was emitted, so a change in its world
            // position can come only from the object.
            ps.startSpeed = {0.0f, 0.0f};
            ps.simulationSpace = space;
        });
        fx.Step();
        // No step follows the move. Position and bounds must therefore be worked out from the
        // transform as it is now, not from values stored during the last step.
        fx.object->transform().SetPosition({3, 0, 0});
        const glm::vec3 expected =
            space == ParticleSystem::SimulationSpace::Local ? glm::vec3(3, 0, 0) : glm::vec3(0);
        EXPECT_EQ(fx.ps->ParticleWorldPosition(0), expected);
        EXPECT_TRUE(fx.ps->bounds().Contains(expected));
    }
}

TEST(ParticleSystemDeterminism, OneSeedGivesTheSameParticlesAndAnotherDoesNot) {
    // Flattens the surviving particles into plain floats. They are copied out because the world
    // and its particles are destroyed when the lambda returns.
    auto run = [](std::uint64_t seed) {
        Effect fx(
            [](ParticleSystem& ps) {
                ps.rateOverTime = 40.0f;
                ps.startLifetime = {0.2f, 0.6f};
                ps.startSpeed = {1.0f, 4.0f};
                ps.startSize = {0.05f, 0.2f};
                ps.shape = ParticleSystem::EmitterShape::Sphere;
                ps.radius = 0.3f;
                ps.gravityModifier = 0.5f;
            },
            seed);
        // Ninety frames are 1.5 s, while no particle lives beyond 0.6 s, so the comparison also
        // covers slots that were freed and filled again.
        fx.Step(90);
        std::vector<float> values;
        for (const Particle& p : fx.ps->particles()) {
            values.insert(values.end(),
                          {p.position.x, p.position.y, p.position.z, p.age, p.lifetime, p.size});
        }
        return values;
    };
    const std::vector<float> first = run(11);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

TEST(ParticleSystemDeterminism, AFixedSeedIgnoresTheWorldsSeed) {
    auto firstPosition = [](std::uint64_t worldSeed) {
        Effect fx(
            [](ParticleSystem& ps) {
                Burst(ps, 1, 1.0f);
                // A seed set on the system itself replaces the one it would get from the world.
                // Worlds seeded 1 and 2 must then give the same emission velocity.
                ps.randomSeed = 99;
                ps.shape = ParticleSystem::EmitterShape::Sphere;
            },
            worldSeed);
        fx.Step();
        return fx.ps->particles()[0].velocity;
    };
    EXPECT_EQ(firstPosition(1), firstPosition(2));
}

// A system in mid-play: 60 per second is one particle a frame, so 20 frames leave 20. Their
// lifetime is 30 frames, so none has died yet.
struct Looping {
    Effect fx{[](ParticleSystem& ps) {
        ps.rateOverTime = 60.0f;
        ps.startLifetime = {0.5f, 0.5f};
    }};
    Looping() { fx.Step(20); }
};

TEST(ParticleSystemControl, StopEndsEmissionAndLetsTheParticlesLiveOut) {
    Looping s;
    const int alive = s.fx.ps->particleCount();
    ASSERT_EQ(alive, 20);
    s.fx.ps->Stop();
    EXPECT_FALSE(s.fx.ps->isPlaying());
    EXPECT_FALSE(s.fx.ps->isEmitting());
    EXPECT_EQ(s.fx.ps->particleCount(), alive);
    // The oldest particle is at most 25 frames old here, below its 30. The 40 frames that follow
    // take even the youngest past that age.
    s.fx.Step(5);
    EXPECT_EQ(s.fx.ps->particleCount(), alive) << "none emitted, none old enough to die";
    s.fx.Step(40);
    EXPECT_EQ(s.fx.ps->particleCount(), 0);
    EXPECT_TRUE(s.fx.ps->isStopped());

    s.fx.ps->Play();
    s.fx.Step(10);
    EXPECT_EQ(s.fx.ps->particleCount(), 10) << "plays again from a new cycle";
}

TEST(ParticleSystemControl, ClearDropsTheParticlesButKeepsEmitting) {
    Looping s;
    s.fx.ps->Clear();
    EXPECT_EQ(s.fx.ps->particleCount(), 0);
    EXPECT_TRUE(s.fx.ps->isEmitting());
    s.fx.Step(3);
    EXPECT_EQ(s.fx.ps->particleCount(), 3);
}

TEST(ParticleSystemControl, StopAndClearLeavesNothing) {
    Looping s;
    // The first argument includes the systems on child objects, as the plain Stop() does. Clearing
    // leaves nothing to wait for, so the system counts as stopped at once, without a step.
    s.fx.ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(s.fx.ps->particleCount(), 0);
    EXPECT_TRUE(s.fx.ps->isStopped());
    s.fx.Step(3);
    EXPECT_EQ(s.fx.ps->particleCount(), 0);
}

TEST(ParticleSystemControl, PlayWhilePlayingDoesNotRestartTheCycle) {
    Looping s;
    // Twenty frames into the cycle this is above zero, so a restart would show as a jump back.
    const float t = s.fx.ps->time();
    s.fx.ps->Play();
    EXPECT_FLOAT_EQ(s.fx.ps->time(), t);
}

TEST(ParticleSystemControl, PlayAndStopReachTheSystemsBelow) {
    Effect fx([](ParticleSystem& ps) { ps.playOnAwake = false; });
    GameObject* spark = fx.world.CreateGameObject("Sparks", &fx.object->transform());
    // The object in between has no particle system, so Play and Stop have to search the whole
    // subtree and not just direct children.
    GameObject* deeper = fx.world.CreateGameObject("Smoke", &spark->transform());
    auto* child = deeper->AddComponent<ParticleSystem>();
    // The child keeps playOnAwake at its default, so it is stopped by hand to begin from a known
    // state.
    child->Stop();
    ASSERT_FALSE(child->isPlaying());

    fx.ps->Play();
    EXPECT_TRUE(child->isPlaying());
    fx.ps->Stop(false);
    EXPECT_TRUE(child->isPlaying()) << "without children only the system itself";
    fx.ps->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST(ParticleSystemControl, EmitWorksWithoutPlaying) {
    Effect fx([](ParticleSystem& ps) {
        ps.playOnAwake = false;
        ps.startLifetime = {0.1f, 0.1f};
    });
    fx.ps->Emit(5);  // coins on a hit
    EXPECT_EQ(fx.ps->particleCount(), 5);
    EXPECT_FALSE(fx.ps->isPlaying());
    // The lifetime is 0.1 s, or 6 frames, so 10 are enough. Particles age and die even though the
    // system is not playing.
    fx.Step(10);
    EXPECT_EQ(fx.ps->particleCount(), 0);
    EXPECT_TRUE(fx.ps->isStopped());
}

TEST(ParticleSystemControl, APooledEffectReplaysEachTimeItIsReused) {
    Effect fx([](ParticleSystem& ps) { Burst(ps, 6, 5.0f); });
    fx.Step(3);
    // Deactivating clears the particles as well as stopping, so a reused effect does not show
    // leftovers from its last use.
    fx.object->SetActive(false);  // back to the pool
    EXPECT_EQ(fx.ps->particleCount(), 0);
    EXPECT_TRUE(fx.ps->isStopped());
    fx.ps->Play();
    EXPECT_FALSE(fx.ps->isPlaying()) << "a system that is not live does not play";

    fx.object->SetActive(true);  // spawned again
    EXPECT_TRUE(fx.ps->isPlaying());
    // A count of 6 shows that the burst fired anew: the old particles were dropped and the
    // finished cycle did not block it.
    fx.Step();
    EXPECT_EQ(fx.ps->particleCount(), 6);
}

}  // namespace
}  // namespace duel
