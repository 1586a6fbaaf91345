#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/path/SplinePath.h"
#include "tests/platform/math/MathExpect.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace duel {
namespace {

using test::VecNear;

class SplinePathTest : public ::testing::Test {
  protected:
    SplinePath* Make(std::vector<glm::vec3> points) {
        SplinePath* p = world.CreateGameObject("Path")->AddComponent<SplinePath>();
        p->points = std::move(points);
        return p;
    }
    World world;
};

// Points on a circle of radius r about the origin in the xz plane, from angle 0 to `degrees`.
std::vector<glm::vec3> Arc(float r, float degrees, int count) {
    std::vector<glm::vec3> out;
    for (int i = 0; i < count; ++i) {
        const float a = degrees * kDeg2Rad * static_cast<float>(i) / static_cast<float>(count - 1);
        out.push_back({r * std::cos(a), 0.f, r * std::sin(a)});
    }
    return out;
}

TEST_F(SplinePathTest, StraightPathIsAsLongAsItsLegsAndWalksInAStraightLine) {
    // Unevenly spaced points on one line: no overshoot, no slowdown near the points.
    SplinePath* path = Make({{0, 0, 0}, {0, 0, 1}, {0, 0, 4}, {0, 0, 4.5f}});
    EXPECT_NEAR(path->length(), 4.5f, 1e-3f);
    for (float d : {0.f, 0.5f, 1.f, 2.5f, 4.2f, 4.5f}) {
        EXPECT_TRUE(VecNear(path->GetPositionAtDistance(d), {0, 0, d}, 2e-3f)) << d;
        EXPECT_TRUE(VecNear(path->GetDirectionAtDistance(d), {0, 0, 1}, 1e-3f)) << d;
    }
    // Distances outside the path clamp to its ends.
    EXPECT_TRUE(VecNear(path->GetPositionAtDistance(-3.f), {0, 0, 0}));
    EXPECT_TRUE(VecNear(path->GetPositionAtDistance(99.f), {0, 0, 4.5f}, 1e-4f));
}

TEST_F(SplinePathTest, CurvedPathFollowsTheArcThroughItsPoints) {
    const float r = 5.f;
    const std::vector<glm::vec3> points = Arc(r, 90.f, 5);
    SplinePath* path = Make(points);
    const float arc = r * kPi / 2.f;
    EXPECT_NEAR(path->length(), arc, arc * 0.005f) << "a quarter circle";
    // It passes through its points and keeps close to the circle: within a few
    // millimetres between inner points, within 1.5 % on the end segments, which
    // continue in a straight line.
    for (int i = 0; i <= 40; ++i) {
        const float d = path->length() * static_cast<float>(i) / 40.f;
        const bool inner = i >= 10 && i <= 30;
        EXPECT_NEAR(glm::length(path->GetPositionAtDistance(d)), r, inner ? 0.005f : 0.015f * r)
            << i;
    }
    EXPECT_TRUE(VecNear(path->GetPositionAtDistance(path->length() / 2.f), points[2], 0.01f));
    EXPECT_TRUE(VecNear(path->GetPositionAtDistance(path->GetClosestDistance(points[1])), points[1],
                        1e-3f));
    // The direction is the tangent: at 45 degrees halfway, turning from +z towards -x.
    const float h = std::sqrt(0.5f);
    EXPECT_TRUE(VecNear(path->GetDirectionAtDistance(path->length() / 2.f), {-h, 0, h}, 0.01f));
    EXPECT_GT(path->GetDirectionAtDistance(0.f).z, 0.95f);
    EXPECT_LT(path->GetDirectionAtDistance(path->length()).x, -0.95f);
}

TEST_F(SplinePathTest, EqualDistancesAreEqualLengthsOfPath) {
    // Points crowded at one end: a parameter-uniform curve would crawl there.
    SplinePath* path = Make({{0, 0, 0}, {0.3f, 0, 0.1f}, {0.6f, 0, 0.3f}, {4, 0, 3}, {10, 0, 3}});
    const int steps = 200;
    const float step = path->length() / steps;
    glm::vec3 previous = path->GetPositionAtDistance(0.f);
    for (int i = 1; i <= steps; ++i) {
        const glm::vec3 p = path->GetPositionAtDistance(step * static_cast<float>(i));
        EXPECT_NEAR(glm::length(p - previous), step, step * 0.01f) << i;
        previous = p;
    }
}

TEST_F(SplinePathTest, PointsAreLocalToThePathsTransform) {
    SplinePath* path = Make({{0, 0, 0}, {0, 0, 2}});
    path->transform().SetPosition({10, 0, 5});
    path->transform().SetRotation(Euler(0, 90, 0));  // its +z points along world +x
    EXPECT_TRUE(VecNear(path->GetPositionAtDistance(0.f), {10, 0, 5}));
    EXPECT_TRUE(VecNear(path->GetPositionAtDistance(2.f), {12, 0, 5}, 1e-4f));
    EXPECT_TRUE(VecNear(path->GetDirectionAtDistance(1.f), {1, 0, 0}, 1e-4f));
    // Editing the points or moving the object is picked up at the next query.
    path->points.push_back({0, 0, 3});
    EXPECT_NEAR(path->length(), 3.f, 1e-3f);
    path->transform().SetLocalScale({2, 2, 2});
    EXPECT_NEAR(path->length(), 6.f, 2e-3f) << "lengths are in world units";
}

TEST_F(SplinePathTest, ClosestDistanceProjectsOntoThePath) {
    SplinePath* path = Make({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(path->GetClosestDistance({3, 1, 4}), 4.f, 1e-3f);
    EXPECT_NEAR(path->GetClosestDistance({0, 0, -5}), 0.f, 1e-4f);
    EXPECT_NEAR(path->GetClosestDistance({1, 0, 20}), 10.f, 1e-3f);
    SplinePath* arc = Make(Arc(5.f, 90.f, 5));
    EXPECT_NEAR(arc->GetClosestDistance(glm::vec3(7, 0, 7)), arc->length() / 2.f, 0.02f);
}

TEST_F(SplinePathTest, DegeneratePathsStayWhereTheirObjectIs) {
    SplinePath* empty = Make({});
    empty->transform().SetPosition({1, 2, 3});
    EXPECT_EQ(empty->length(), 0.f);
    EXPECT_TRUE(VecNear(empty->GetPositionAtDistance(1.f), {1, 2, 3}));
    EXPECT_TRUE(VecNear(empty->GetDirectionAtDistance(0.f), {0, 0, 1}));
    // One point, or the same point twice, has no length.
    SplinePath* twice = Make({{1, 0, 1}, {1, 0, 1}});
    EXPECT_EQ(twice->length(), 0.f);
    EXPECT_TRUE(VecNear(twice->GetPositionAtDistance(5.f), {1, 0, 1}));
}

TEST_F(SplinePathTest, CountsTriggersBeyondADistance) {
    SplinePath* path = Make({{0, 0, 0}, {0, 0, 10}});
    path->triggerGroups = {{"stops", {2.f, 5.f, 50.f}, nullptr},
                           {"encounter", {5.f, 9.f}, nullptr}};
    EXPECT_EQ(path->CountTriggersBeyond(0.f), 5);
    EXPECT_EQ(path->CountTriggersBeyond(5.f), 2) << "9, and 50 which counts as the end";
    EXPECT_EQ(path->CountTriggersBeyond(10.f), 0);
    EXPECT_FLOAT_EQ(path->TriggerDistance(50.f), path->length());
}

}  // namespace
}  // namespace duel
