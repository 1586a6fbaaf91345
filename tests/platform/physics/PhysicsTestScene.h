/*
 * Builds the ground, static colliders and single-collider bodies that the physics tests need, and
 * steps the world at a fixed rate. The builders return handles into the PhysicsWorld they were
 * given, so a handle is of use only with that world. Weightless makes settings to pass on to
 * AddBody.
 */
#pragma once
// Small builders for physics test scenes.

#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace duel::test {

inline constexpr float kStep = 0.02f;

// A static 40 x 1 x 40 slab whose top face is y = 0.
inline ColliderHandle AddGround(PhysicsWorld& world, int layer = 8, std::uint64_t userValue = 0) {
    ColliderSettings s;
    s.geometry = ColliderGeometry::Box({40.0f, 1.0f, 40.0f});
    s.position = {0.0f, -0.5f, 0.0f};
    s.layer = layer;
    s.userValue = userValue;
    return world.CreateCollider(s);
}

inline ColliderHandle AddStatic(PhysicsWorld& world, const ColliderGeometry& geometry,
                                glm::vec3 position, int layer = 0, bool trigger = false,
                                glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    ColliderSettings s;
    s.geometry = geometry;
    s.position = position;
    s.rotation = rotation;
    s.layer = layer;
    s.isTrigger = trigger;
    return world.CreateCollider(s);
}

struct SceneBody {
    BodyHandle body;
    ColliderHandle collider;
};

// A dynamic (or kinematic) body with one collider at its origin.
inline SceneBody AddBody(PhysicsWorld& world, const ColliderGeometry& geometry, glm::vec3 position,
                         BodySettings settings = {}, int layer = 0, bool trigger = false) {
    // The position parameter replaces any position the caller put in settings; the other settings,
    // rotation included, pass through.
    settings.position = position;
    SceneBody result;
    result.body = world.CreateBody(settings);
    ColliderSettings c;
    c.geometry = geometry;
    c.layer = layer;
    c.isTrigger = trigger;
    result.collider = world.CreateCollider(c, result.body);
    return result;
}

inline BodySettings Weightless(float mass = 1.0f) {
    BodySettings s;
    s.mass = mass;
    s.useGravity = false;
    s.drag = 0.0f;
    s.angularDrag = 0.0f;
    return s;
}

inline void StepFor(PhysicsWorld& world, float seconds, float dt = kStep) {
    // Adding 0.5 rounds to the nearest step count. The cast truncates, so 0.3 / 0.02 coming out as
    // 14.99 would otherwise give 14 steps instead of 15.
    const int steps = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < steps; ++i) world.Step(dt);
}

inline ::testing::AssertionResult VecNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    const glm::vec3 d = glm::abs(actual - expected);
    // Each axis is checked on its own and the limit is inclusive, so a tolerance of 0 asks for
    // equality. A NaN fails the comparison and with it the check.
    if (d.x <= tolerance && d.y <= tolerance && d.z <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
           << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Names the cases of a parameterised test after their `name` field.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace duel::test

// A macro, so that a failure is reported at the line of the calling test.
#define EXPECT_VEC_NEAR(actual, expected, tolerance) \
    EXPECT_TRUE(::duel::test::VecNear((actual), (expected), (tolerance)))
