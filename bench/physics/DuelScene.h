/*
 * Builds one simulated load twice from a single bone table and shared placement functions, so that
 * timing EngineScene against RawScene shows the cost of the layer over Bullet. Each constructor
 * lays the ground, then goes cluster by cluster, making each bone's body and shape and joining it
 * to a parent made earlier, and adds the bullets last. Each Step moves the bullets by the same
 * rule and then advances its world by kStep. Poses, limits and motor values reach both scenes from
 * the shared data, but friction, damping, gravity and solver flags are written out only in
 * RawScene and have to be kept equal to the engine's by hand.
 */
#pragma once
// A scene like a duel, built twice: in the engine's PhysicsWorld and in a raw Bullet world
// with the same bodies, shapes, masses, joints and solver settings, stepped the same way
// (one fixed step per call). Ragdoll-like clusters of 11 capsules joined by 10 six-DOF
// spring joints with servo motors stand on a ground slab, in two rows facing each other;
// kinematic "bullets" (thin capsules) fly between the rows and wrap around.

#include "platform/physics/PhysicsWorld.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

namespace duel::bench {

// Seconds per step. Bullet travel and the raw scene's damping are derived from it, so changing it
// keeps the flight speed and the decay per second nearly the same.
inline constexpr float kStep = 0.02f;

// One row of the skeleton table. A parent must stand in an earlier row than its children, because
// both constructors look the parent's body up while building the child.
struct Bone {
    int parent;  // -1: the root
    // The height is the whole capsule with its round ends, so it must exceed twice the radius;
    // RawScene subtracts the ends itself.
    float radius, height;
    // RawScene takes any value but 0 as y, so a 2 here would give the two scenes different shapes.
    int axis;          // capsule direction 0 x, 1 y
    glm::vec3 center;  // standing pose, cluster space
    float mass;
    // Each anchor is this point minus a body's centre, which holds only because all bones start
    // unrotated.
    glm::vec3 joint;                 // where it joins its parent, cluster space
    // Equal lower and upper values lock that axis: row 4 has x and z locked at 0 and y free from
    // -2 to 0.
    glm::vec3 lower, upper, target;  // angular limits and servo targets, radians
};

// Pelvis, chest, head, arms, legs: 11 bones, 10 joints.
inline const std::array<Bone, 11>& Skeleton() {
    // Built once, on the first call. The root's empty joint and limit fields are not read, since a
    // parent of -1 skips the joint. Rows 3 and 4 mirror rows 5 and 6, so their y and z limits and
    // targets change sign together.
    static const std::array<Bone, 11> bones = {{
        {-1, 0.12f, 0.35f, 0, {0, 1.0f, 0}, 10, {}, {}, {}, {}},
        {0,
         0.14f,
         0.45f,
         0,
         {0, 1.35f, 0},
         10,
         {0, 1.17f, 0},
         {-0.5f, -0.3f, -0.3f},
         {0.5f, 0.3f, 0.3f},
         {0.1f, 0, 0}},
        {1,
         0.10f,
         0.25f,
         1,
         {0, 1.7f, 0},
         5,
         {0, 1.58f, 0},
         {-0.6f, -0.4f, -0.4f},
         {0.6f, 0.4f, 0.4f},
         {0, 0, 0}},
        {1,
         0.05f,
         0.30f,
         0,
         {-0.35f, 1.45f, 0},
         2,
         {-0.22f, 1.45f, 0},
         {-1.2f, -0.8f, -1.2f},
         {1.2f, 0.8f, 1.2f},
         {0, 0, 0.9f}},
        {3,
         0.045f,
         0.28f,
         0,
         {-0.62f, 1.45f, 0},
         1.5f,
         {-0.5f, 1.45f, 0},
         {0, -2.0f, 0},
         {0, 0, 0},
         {0, -0.3f, 0}},
        {1,
         0.05f,
         0.30f,
         0,
         {0.35f, 1.45f, 0},
         2,
         {0.22f, 1.45f, 0},
         {-1.2f, -0.8f, -1.2f},
         {1.2f, 0.8f, 1.2f},
         {0, 0, -0.9f}},
        {5,
         0.045f,
         0.28f,
         0,
         {0.62f, 1.45f, 0},
         1.5f,
         {0.5f, 1.45f, 0},
         {0, 0, 0},
         {0, 2.0f, 0},
         {0, 0.3f, 0}},
        {0,
         0.07f,
         0.45f,
         1,
         {-0.1f, 0.7f, 0},
         7,
         {-0.1f, 0.93f, 0},
         {-1.5f, -0.3f, -0.5f},
         {0.5f, 0.3f, 0.5f},
         {-0.1f, 0, 0}},
        {7,
         0.06f,
         0.42f,
         1,
         {-0.1f, 0.3f, 0},
         4,
         {-0.1f, 0.48f, 0},
         {0, 0, 0},
         {2.2f, 0, 0},
         {0.2f, 0, 0}},
        {0,
         0.07f,
         0.45f,
         1,
         {0.1f, 0.7f, 0},
         7,
         {0.1f, 0.93f, 0},
         {-1.5f, -0.3f, -0.5f},
         {0.5f, 0.3f, 0.5f},
         {-0.1f, 0, 0}},
        {9,
         0.06f,
         0.42f,
         1,
         {0.1f, 0.3f, 0},
         4,
         {0.1f, 0.48f, 0},
         {0, 0, 0},
         {2.2f, 0, 0},
         {0.2f, 0, 0}},
    }};
    return bones;
}

inline constexpr float kMotorVelocity = 4.0f;
inline constexpr float kMotorImpulse = 3.0f;

// Where cluster c of n stands: two rows facing each other along z.
inline glm::vec3 ClusterOrigin(int c) {
    // Integer division pairs the clusters: 0 and 1 share x = 0 at z = -3 and 3, then 2 and 3 share
    // x = 2.5. With an odd count the last one has nobody opposite.
    return {2.5f * static_cast<float>(c / 2), 0.0f, c % 2 == 0 ? -3.0f : 3.0f};
}

// The start of bullet b's flight; it flies along +z at 30 units per second.
inline glm::vec3 BulletStart(int b, int clusters) {
    // Rounded up so that an unpaired last cluster still counts as a column: 3 clusters give 2
    // columns and a width of 5.
    const float width = 2.5f * static_cast<float>((clusters + 1) / 2);
    // The factors share no divisor with 100, so each coordinate takes 100 different values before
    // it repeats, and bullet 100 starts where bullet 0 does. With 2 clusters, bullet 1 starts at x
    // = -0.5 + 2.5 * 0.37 = 0.425, y = 1.095, z = 2.52. No random numbers are used, so both scenes
    // get the same flights.
    return {-0.5f + width * static_cast<float>((b * 37) % 100) / 100.0f,
            0.3f + 1.5f * static_cast<float>((b * 53) % 100) / 100.0f,
            -6.0f + 12.0f * static_cast<float>((b * 71) % 100) / 100.0f};
}
// 0.6 units per step.
inline constexpr float kBulletTravel = 30.0f * kStep;

inline glm::vec3 NextBulletPosition(glm::vec3 p) {
    p.z += kBulletTravel;
    // Subtracting the whole length keeps the overshoot, and so the spacing between bullets: 5.8
    // moves to 6.4 and wraps to -5.6. One subtraction is enough while the travel per step stays
    // below 12.
    if (p.z > 6.0f) p.z -= 12.0f;
    return p;
}

// ---- the engine's world ---------------------------------------------------------------

struct EngineScene {
    PhysicsWorld world;
    std::vector<BodyHandle> bones;
    std::vector<BodyHandle> bullets;
    // Runs parallel to `bullets`, index for index; Step computes from these and does not read
    // positions back from the world.
    std::vector<glm::vec3> bulletPositions;

    EngineScene(int clusters, int bulletCount) {
        ColliderSettings ground;
        // Full edge lengths, where RawScene's btBoxShape takes the halves. One unit thick and
        // centred at -0.5, the slab has its top at y = 0.
        ground.geometry = ColliderGeometry::Box({60, 1, 60});
        ground.position = {0, -0.5f, 0};
        ground.layer = 8;
        world.CreateCollider(ground);
        for (int c = 0; c < clusters; ++c) {
            const glm::vec3 origin = ClusterOrigin(c);
            // Index of this cluster's root; parent numbers in the table count from here.
            const std::size_t first = bones.size();
            for (const Bone& bone : Skeleton()) {
                BodySettings s;
                s.position = origin + bone.center;
                s.mass = bone.mass;
                const BodyHandle body = world.CreateBody(s);
                ColliderSettings cs;
                cs.geometry = ColliderGeometry::Capsule(
                    bone.radius, bone.height, static_cast<ColliderGeometry::Axis>(bone.axis));
                world.CreateCollider(cs, body);
                if (bone.parent >= 0) {
                    const BodyHandle parent = bones[first + static_cast<std::size_t>(bone.parent)];
                    JointSettings js;
                    js.body = body;
                    js.connectedBody = parent;
                    js.anchor = bone.joint - bone.center;
                    js.connectedAnchor =
                        bone.joint - Skeleton()[static_cast<std::size_t>(bone.parent)].center;
                    js.angularLowerLimit = bone.lower;
                    js.angularUpperLimit = bone.upper;
                    for (int i = 0; i < 3; ++i) {
                        // The three angular drives follow the three linear ones, hence 3 + i.
                        JointDrive& d = js.drives[static_cast<std::size_t>(3 + i)];
                        d.motor = d.servo = true;
                        d.servoTarget = bone.target[i];
                        d.targetVelocity = kMotorVelocity;
                        d.maxMotorImpulse = kMotorImpulse;
                    }
                    world.CreateJoint(js);
                }
                bones.push_back(body);
            }
        }
        for (int b = 0; b < bulletCount; ++b) {
            BodySettings s;
            s.isKinematic = true;
            s.position = BulletStart(b, clusters);
            const BodyHandle body = world.CreateBody(s);
            ColliderSettings cs;
            // 0.3 is the whole length; RawScene passes 0.2, which is 0.3 less two caps of 0.05.
            cs.geometry = ColliderGeometry::Capsule(0.05f, 0.3f, ColliderGeometry::Axis::Z);
            cs.isTrigger = true;
            world.CreateCollider(cs, body);
            bullets.push_back(body);
            bulletPositions.push_back(s.position);
        }
    }

    void Step() {
        // Bullets move before the step, so that the step works with their new places.
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            bulletPositions[i] = NextBulletPosition(bulletPositions[i]);
            world.MovePosition(bullets[i], bulletPositions[i]);
        }
        world.Step(kStep);
    }
};

// ---- the same in raw Bullet -------------------------------------------------------------

struct RawScene {
    // The world keeps pointers to the four members above it, so they must be declared first: they
    // are then built before it and destroyed after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(30, 0.5f, 30)};
    btCollisionObject ground;
    // Shapes, bodies and joints are owned here and the world holds plain pointers. Reverse
    // destruction frees joints, then bodies, then shapes, so nothing outlives what it refers to.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints;
    // Not owned: these point at entries of `bodies`, and stay valid when that vector grows because
    // only the unique_ptrs move.
    std::vector<btRigidBody*> bullets;
    std::vector<glm::vec3> bulletPositions;

    static btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }

    RawScene(int clusters, int bulletCount) {
        // The engine's fixed settings, so that the comparison measures the layer above Bullet.
        world.getSolverInfo().m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_SIMD;
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        world.setGravity(btVector3(0, -9.81f, 0));
        ground.setCollisionShape(&groundShape);
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        ground.setFriction(0.6f);
        world.addCollisionObject(&ground, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter);
        for (int c = 0; c < clusters; ++c) {
            const glm::vec3 origin = ClusterOrigin(c);
            const std::size_t first = bodies.size();
            for (const Bone& bone : Skeleton()) {
                // Bullet measures a capsule between the centres of its caps: the pelvis gives 0.35
                // - 0.24 = 0.11.
                const float straight = bone.height - 2.0f * bone.radius;
                shapes.push_back(bone.axis == 0 ? std::unique_ptr<btCollisionShape>(
                                                      new btCapsuleShapeX(bone.radius, straight))
                                                : std::unique_ptr<btCollisionShape>(
                                                      new btCapsuleShape(bone.radius, straight)));
                btVector3 inertia;
                // Bullet does not work this out from the mass; with the default zero inertia the
                // bone could not rotate.
                shapes.back()->calculateLocalInertia(bone.mass, inertia);
                btRigidBody::btRigidBodyConstructionInfo info(bone.mass, nullptr,
                                                              shapes.back().get(), inertia);
                info.m_friction = 0.6f;
                auto body = std::make_unique<btRigidBody>(info);
                body->setWorldTransform(
                    btTransform(btQuaternion::getIdentity(), Bt(origin + bone.center)));
                // Bodies never fall asleep, so settled ragdolls keep costing full work in later
                // steps.
                body->forceActivationState(DISABLE_DEACTIVATION);
                // Bullet multiplies the spin by (1 - damping)^dt each step. This value, about
                // 0.0488, makes that factor exactly 1 / (1 + kStep * 0.05), or 1 / 1.001. Linear
                // motion is not damped.
                body->setDamping(0.0f, 1.0f - std::pow(1.0f + kStep * 0.05f, -1.0f / kStep));
                world.addRigidBody(body.get(), btBroadphaseProxy::AllFilter,
                                   btBroadphaseProxy::AllFilter);
                if (bone.parent >= 0) {
                    const Bone& parentBone = Skeleton()[static_cast<std::size_t>(bone.parent)];
                    btRigidBody& parent = *bodies[first + static_cast<std::size_t>(bone.parent)];
                    // The parent is body A and the child body B, and the frames follow that order.
                    // For the chest they lie 0.17 above the pelvis centre and 0.18 below its own.
                    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
                        parent, *body,
                        btTransform(btQuaternion::getIdentity(),
                                    Bt(bone.joint - parentBone.center)),
                        btTransform(btQuaternion::getIdentity(), Bt(bone.joint - bone.center)));
                    // Equal linear limits pin the two anchors together, leaving only rotation.
                    joint->setLinearLowerLimit(btVector3(0, 0, 0));
                    joint->setLinearUpperLimit(btVector3(0, 0, 0));
                    joint->setAngularLowerLimit(Bt(bone.lower));
                    joint->setAngularUpperLimit(Bt(bone.upper));
                    for (int i = 0; i < 3; ++i) {
                        // Targets kept inside the limits as the engine does.
                        const float lo = bone.lower[i], hi = bone.upper[i];
                        float target = bone.target[i];
                        // A locked axis has no room for the margin, so its target is the limit
                        // itself. When lower exceeds upper, which Bullet reads as a free axis, the
                        // target is left alone. Clamping needs a range of at least 0.02; the
                        // narrowest unlocked one in the table is 0.6.
                        if (lo == hi)
                            target = lo;
                        else if (lo < hi)
                            target = std::clamp(target, lo + 0.01f, hi - 0.01f);
                        joint->enableMotor(3 + i, true);
                        joint->setServo(3 + i, true);
                        joint->setServoTarget(3 + i, target);
                        joint->setTargetVelocity(3 + i, kMotorVelocity);
                        joint->setMaxMotorForce(3 + i, kMotorImpulse);
                    }
                    // True turns off collision between the two joined bones, some of which overlap
                    // at rest: the thigh reaches down to 0.475 and the shin up to 0.51.
                    world.addConstraint(joint.get(), true);
                    joints.push_back(std::move(joint));
                }
                // Added after the joint, in table order, so that first + parent finds the right
                // body.
                bodies.push_back(std::move(body));
            }
        }
        for (int b = 0; b < bulletCount; ++b) {
            shapes.push_back(std::make_unique<btCapsuleShapeZ>(0.05f, 0.2f));
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shapes.back().get());
            auto body = std::make_unique<btRigidBody>(info);
            // Replaces the static flag that zero mass sets. Without contact response the bullets
            // are detected but push nothing, like the engine scene's triggers.
            body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
            body->forceActivationState(DISABLE_DEACTIVATION);
            bulletPositions.push_back(BulletStart(b, clusters));
            const btTransform t(btQuaternion::getIdentity(), Bt(bulletPositions.back()));
            body->setWorldTransform(t);
            // Bullet derives a kinematic body's velocity from the change between this transform
            // and the current one; left at the origin, the first step would see a huge jump.
            body->setInterpolationWorldTransform(t);
            // Bullets meet the ground too, as the engine's do (the game ends them there).
            world.addRigidBody(body.get(), btBroadphaseProxy::AllFilter,
                               btBroadphaseProxy::AllFilter);
            bullets.push_back(body.get());
            bodies.push_back(std::move(body));
        }
    }

    // The owning vectors are destroyed before the world, so everything is unregistered first, or
    // the world would be left with dangling pointers. Joints go before the bodies they link.
    ~RawScene() {
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeCollisionObject(&ground);
    }

    void Step() {
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            bulletPositions[i] = NextBulletPosition(bulletPositions[i]);
            bullets[i]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), Bt(bulletPositions[i])));
        }
        // Zero substeps makes Bullet take exactly one step of the given time, with no accumulator
        // that rounding could make skip or double a step.
        world.stepSimulation(kStep, 0, kStep);
    }
};

}  // namespace duel::bench
