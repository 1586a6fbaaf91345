// The same scene and the same calls give bit-identical results.

#include "PhysicsTestScene.h"

#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <vector>

namespace duel::test {
namespace {

// FNV-1a over raw bytes: any difference in any bit changes the hash.
struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    // Each byte is mixed into the running value and then multiplied, so the result depends on
    // order as well as content, within a call and from one call to the next. The multiplication
    // wraps at 64 bits, which is well defined for unsigned numbers.
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Stricter than comparing floats: 0.0 and -0.0 are equal as numbers but hash differently.
    void Vec(glm::vec3 v) { Bytes(&v, sizeof v); }
    void Quat(glm::quat q) { Bytes(&q, sizeof q); }
    // Callers' smaller integers are widened to 64 bits first, so each one feeds eight bytes.
    void Int(std::uint64_t i) { Bytes(&i, sizeof i); }
};

// A busy scene: ground and walls, a pile of mixed bodies, two jointed chains with motors,
// a trigger zone, kinematic shots flying through, forces and explosions now and then.
class BusyScene {
  public:
    // Creates the same objects in the same order each time, so that two scenes start out alike,
    // down to the handle indices that Run puts in the hash.
    BusyScene() {
        AddGround(world);
        AddStatic(world, ColliderGeometry::Box({1, 3, 20}), {-6, 1.5f, 0});
        AddStatic(world, ColliderGeometry::Box({1, 3, 20}), {6, 1.5f, 0});
        AddStatic(world, ColliderGeometry::Box({4, 2, 4}), {0, 1, 0}, 0, true);
        std::uint32_t seed = 12345;
        // The seed is local to the constructor, so each scene draws the same sequence whatever was
        // built before it. The upper 24 bits fit a float exactly, and dividing by 2^24 gives
        // values from 0 up to but not including 1.
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < 60; ++i) {
            // This puts x and z in [-5, 5) and y in [1, 9), so the centres start between the
            // walls, whose inner faces are at x = -5.5 and 5.5.
            const glm::vec3 p(next() * 10 - 5, 1 + next() * 8, next() * 10 - 5);
            ColliderGeometry g;
            switch (i % 3) {
                case 0:
                    g = ColliderGeometry::Sphere(0.2f + 0.3f * next());
                    break;
                case 1:
                    g = ColliderGeometry::Capsule(0.15f, 0.5f + next(),
                                                  static_cast<ColliderGeometry::Axis>(i % 3));
                    break;
                default:
                    g = ColliderGeometry::Box(
                        glm::vec3(0.3f + next(), 0.3f + next(), 0.3f + next()));
                    break;
            }
            BodySettings s;
            s.mass = 0.5f + next() * 3;
            // The 0.1 keeps the axis from being zero when the draws are, since a zero vector
            // cannot be normalized.
            s.rotation = glm::angleAxis(next() * 6.0f,
                                        glm::normalize(glm::vec3(next(), next() + 0.1f, next())));
            bodies.push_back(AddBody(world, g, p, s, i % 2 == 0 ? 0 : 9).body);
        }
        for (int chain = 0; chain < 2; ++chain) {
            // Starts empty for each chain, so the two chains are not tied to each other.
            BodyHandle previous;
            for (int link = 0; link < 5; ++link) {
                const glm::vec3 p(static_cast<float>(chain) * 3.0f - 1.5f,
                                  6.0f - static_cast<float>(link) * 0.6f, 3.0f);
                const BodyHandle b = AddBody(world, ColliderGeometry::Capsule(0.1f, 0.6f), p).body;
                JointSettings js;
                js.body = b;
                js.anchor = {0, 0.3f, 0};
                js.connectedBody = previous;
                // The first link has no connected body, so its anchor is a world point. Later ones
                // meet end to end: link 0 at y = 6 has its lower end at 5.7, and link 1 at y = 5.4
                // has its upper end at 5.4 + 0.3 = 5.7.
                js.connectedAnchor = previous ? glm::vec3(0, -0.3f, 0) : p + glm::vec3(0, 0.3f, 0);
                js.angularLowerLimit = {-0.8f, -0.3f, -0.5f};
                js.angularUpperLimit = {0.8f, 0.3f, 0.5f};
                // Drive 3 turns about x. The values are given by position, so a change in the
                // order of JointDrive's fields would change their meaning here.
                js.drives[3] = {true, true, 0.4f, 2.0f, 0.5f, false, 0, 0, 0};
                joints.push_back(world.CreateJoint(js));
                // The ten links follow the 60 loose bodies in the list, so they take their share
                // of torques and are hashed as well.
                bodies.push_back(b);
                previous = b;
            }
        }
        BodySettings shot;
        shot.isKinematic = true;
        for (int i = 0; i < 10; ++i) {
            // Kept apart from the other bodies because Run steers them. Their own poses are not
            // hashed at the end; they show in the result through their events.
            shots.push_back(
                AddBody(world, ColliderGeometry::Capsule(0.05f, 0.3f, ColliderGeometry::Axis::X),
                        {-5.5f, 0.5f + 0.5f * static_cast<float>(i),
                         -4.0f + 0.8f * static_cast<float>(i)},
                        shot, 0, true)
                    .body);
        }
    }

    // Carries the world on from where it is, but starts a new hash and counts steps from 0 again.
    // Ten calls of 30 steps therefore give each chunk its own explosion at step 0, unlike one call
    // of 300.
    std::uint64_t Run(int steps) {
        Hash hash;
        for (int step = 0; step < steps; ++step) {
            for (std::size_t i = 0; i < shots.size(); ++i) {
                glm::vec3 p = world.GetPosition(shots[i]) + glm::vec3(0.3f, 0, 0);
                // A shot past the right wall's face goes back to the left one, so the shots keep
                // crossing the pile however long the run is.
                if (p.x > 5.5f) p.x = -5.5f;
                world.MovePosition(shots[i], p);
            }
            if (step % 50 == 0) {
                world.AddExplosionForce(bodies[static_cast<std::size_t>(step / 50) % bodies.size()],
                                        8.0f, {0, 0.5f, 0}, 6.0f, 1.0f, ForceMode::Impulse);
            }
            if (step % 7 == 0)
                world.AddTorque(bodies[static_cast<std::size_t>(step) % bodies.size()], {0, 3, 1},
                                ForceMode::Impulse);
            // The targets swing between two bends: -0.4 at step 0, 0.4 at step 100, -0.4 again at
            // step 200.
            if (step % 100 == 0) {
                for (JointHandle j : joints)
                    world.SetJointAngularTargets(j, {step % 200 ? 0.4f : -0.4f, 0, 0});
            }
            world.Step(kStep);
            // Events are hashed in the order they are listed, so the same touches reported in
            // another order count as a difference.
            for (const ContactEvent& e : world.Events()) {
                hash.Int(static_cast<std::uint64_t>(e.kind));
                hash.Int(e.self.collider.index);
                hash.Int(e.other.collider.index);
                for (const ContactPoint& c : world.Contacts(e)) hash.Vec(c.point);
                ++eventCount;
            }
        }
        // Velocities are included because two worlds can agree in position at this moment and
        // still be about to drift apart.
        for (BodyHandle b : bodies) {
            hash.Vec(world.GetPosition(b));
            hash.Quat(world.GetRotation(b));
            hash.Vec(world.GetVelocity(b));
            hash.Vec(world.GetAngularVelocity(b));
        }
        return hash.value;
    }

    PhysicsWorld world;
    std::vector<BodyHandle> bodies;
    std::vector<BodyHandle> shots;
    std::vector<JointHandle> joints;
    // Adds up over several Run calls.
    int eventCount = 0;
};

TEST(Determinism, TwoRunsOfABusySceneHashBitIdentical) {
    BusyScene first;
    BusyScene second;
    // With no steps this hashes the starting state alone. Two worlds in which nothing happens
    // would also agree, so the result must differ from this one.
    const std::uint64_t before = BusyScene().Run(0);
    const std::uint64_t a = first.Run(1000);
    const std::uint64_t b = second.Run(1000);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, before) << "the scene moved";
    EXPECT_GT(first.eventCount, 100) << "and touched itself a lot";
    EXPECT_EQ(first.eventCount, second.eventCount);
}

// State shared between worlds would show here, as each chunk of one falls between two chunks of
// the other. The two could be disturbed in the same way and still agree, so a third scene, run
// without taking turns, gives the value both must match.
TEST(Determinism, InterleavedWorldsDoNotDisturbEachOther) {
    BusyScene first;
    BusyScene second;
    std::uint64_t a = 0, b = 0;
    for (int chunk = 0; chunk < 10; ++chunk) {  // step them turn about
        // Folds the ten chunk hashes into one number to compare.
        a ^= first.Run(30);
        b ^= second.Run(30);
    }
    BusyScene alone;
    std::uint64_t c = 0;
    for (int chunk = 0; chunk < 10; ++chunk) c ^= alone.Run(30);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
}

}  // namespace
}  // namespace duel::test
