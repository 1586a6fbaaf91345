// The world's pair cache walks the touching pairs exactly as Bullet's own cache does when
// deterministic pairs are asked for, so swapping it in changes no simulation.

#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/SortedPairCache.h"

namespace duel::test {
namespace {

using Walk = std::vector<std::pair<int, int>>;
Walk* gWalk = nullptr;

// Notes each pair the dispatcher is handed, then lets Bullet handle it as usual.
void NoteNearPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
    gWalk->emplace_back(pair.m_pProxy0->m_uniqueId, pair.m_pProxy1->m_uniqueId);
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// A heap of boxes falling onto a plane; with our cache or with Bullet's own.
struct Heap {
    explicit Heap(bool ourCache) {
        if (ourCache) cache = std::make_unique<physics_internal::SortedPairCache>();
        broadphase = std::make_unique<btDbvtBroadphase>(cache.get());
        world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, broadphase.get(), &solver,
                                                          &configuration);
        world->getDispatchInfo().m_deterministicOverlappingPairs = true;
        dispatcher.setNearCallback(NoteNearPair);
        Add(&ground, 0.0f, {0, 0, 0});
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 6; ++y) {
                for (int z = 0; z < 3; ++z)
                    Add(&box, 1.0f,
                        {static_cast<float>(x) * 0.9f + 0.05f * static_cast<float>(y),
                         0.6f + static_cast<float>(y) * 1.01f, static_cast<float>(z) * 0.95f});
            }
        }
    }
    ~Heap() {
        for (auto& b : bodies) world->removeRigidBody(b.get());
    }
    void Add(btCollisionShape* shape, float mass, btVector3 at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        bodies.back()->forceActivationState(DISABLE_DEACTIVATION);
        world->addRigidBody(bodies.back().get());
    }
    void Step() {
        gWalk = &walk;
        world->stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
        gWalk = nullptr;
    }
    // Takes some bodies out and puts them back in another order: new proxies, new pairs.
    void Churn() {
        for (int i = 5; i < 15; ++i)
            world->removeRigidBody(bodies[static_cast<std::size_t>(i)].get());
        for (int i = 14; i >= 5; --i)
            world->addRigidBody(bodies[static_cast<std::size_t>(i)].get());
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    std::unique_ptr<btOverlappingPairCache> cache;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape box{btVector3(0.5f, 0.5f, 0.5f)};
    btStaticPlaneShape ground{btVector3(0, 1, 0), 0};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    Walk walk;
};

TEST(SortedPairCache, WalksThePairsAsBulletsOwnCacheDoes) {
    Heap bullets(false), ours(true);
    for (int step = 0; step < 120; ++step) {
        bullets.Step();
        ours.Step();
        if (step == 60) {
            bullets.Churn();
            ours.Churn();
        }
    }
    ASSERT_GT(bullets.walk.size(), 1000u) << "the heap touches";
    EXPECT_EQ(ours.walk, bullets.walk);
    for (std::size_t i = 0; i < bullets.bodies.size(); ++i) {
        const btVector3 a = bullets.bodies[i]->getWorldTransform().getOrigin();
        const btVector3 b = ours.bodies[i]->getWorldTransform().getOrigin();
        EXPECT_TRUE(a.x() == b.x() && a.y() == b.y() && a.z() == b.z()) << "body " << i;
    }
}

}  // namespace
}  // namespace duel::test
