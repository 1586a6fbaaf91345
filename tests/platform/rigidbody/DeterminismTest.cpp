// Two runs of the same scene give the same transforms, bit for bit.
#include "tests/platform/rigidbody/RigidbodyTestScene.h"

#include <cstring>

namespace duel::test {
namespace {

// Builds the same scene twice in separate worlds and folds every moving body's position and
// rotation, after each step, into one 64-bit hash, so runs that part for a while and end alike
// still differ. HashFloats takes the running hash and returns the new one, which makes the order
// of bodies and steps count. It hashes the bits of the floats, so even 0.0 and -0.0 are told
// apart.
std::uint64_t HashFloats(std::uint64_t h, const float* f, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &f[i], sizeof bits);
        h = (h ^ bits) * 1099511628211ull;  // FNV-1a over the words
    }
    return h;
}

// Towers of boxes and a ball knocked into them; the transforms hashed after each step.
struct StackRun {
    std::uint64_t hash = 0;
    glm::vec3 ballEnd{0.0f};
};

StackRun RunStack(int steps) {
    World world{WorldSettings{7, 0.02f}};
    world.Get<PhysicsService>();
    GameObject* ground = world.CreateGameObject("Ground");
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    std::vector<Transform*> moving;
    for (int tower = 0; tower < 3; ++tower) {
        for (int level = 0; level < 6; ++level) {
            GameObject* box = world.CreateGameObject("Box");
            // Centres are 1.01 apart and odd levels are shifted by 0.05 in z: level 1 of tower 2
            // starts at (3, 1.51, 0.05).
            box->transform().SetPosition({1.5f * static_cast<float>(tower),
                                          0.5f + 1.01f * static_cast<float>(level),
                                          0.05f * static_cast<float>(level % 2)});
            box->AddComponent<BoxCollider>();
            box->AddComponent<Rigidbody>()->SetMass(1.0f + 0.1f * static_cast<float>(level));
            moving.push_back(&box->transform());
        }
    }
    GameObject* ball = world.CreateGameObject("Ball");
    ball->transform().SetPosition({-4.0f, 1.5f, 0.0f});
    ball->AddComponent<SphereCollider>()->SetRadius(0.4f);
    auto* rb = ball->AddComponent<Rigidbody>();
    rb->SetMass(5.0f);
    rb->SetVelocity({8.0f, 0.0f, 0.0f});
    moving.push_back(&ball->transform());

    // The starting value of 64-bit FNV-1a.
    std::uint64_t h = 14695981039346656037ull;
    for (int i = 0; i < steps; ++i) {
        world.Step(0.02f);
        for (Transform* t : moving) {
            const glm::vec3 p = t->position();
            const glm::quat q = t->rotation();
            const float f[7] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
            h = HashFloats(h, f, 7);
        }
    }
    return StackRun{h, ball->transform().position()};
}

TEST(Determinism, TwoRunsOfStackedBodiesGiveIdenticalTransforms) {
    const StackRun a = RunStack(1000);
    const StackRun b = RunStack(1000);
    EXPECT_EQ(a.hash, b.hash);
    // Equal hashes would also come from a scene where nothing moves. The ball starts at x = -4, so
    // passing -3 shows that it did.
    EXPECT_GT(a.ballEnd.x, -3.0f) << "the ball ran into the towers";
}

}  // namespace
}  // namespace duel::test
