// Ray casts, sphere casts, overlaps and closest points.

#include "PhysicsTestScene.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <optional>
#include <string>

namespace duel::test {
namespace {

// Checks what the world's spatial queries return against positions worked out by hand. One group
// of tests shares the fixture's row of four colliders along +z and checks which of them are found,
// in what order and under which filter. The table-driven groups build a world with a single shape
// for each case and check exact geometry: distance, touching point and normal, or the closest
// point. No test here steps the world, so queries must see colliders as soon as they are created,
// moved, disabled or put on another layer.
constexpr int kGround = 8;
constexpr int kMoving = 9;

// Along +z from the origin: box A (front face z = 4.5), trigger box C (7..8), sphere B
// (front 9.5, layer "Ground"), then a capsule body D (front 14.5, "MovingAndColliding").
// Made in a shuffled order so that sorting by distance is not an accident of creation.
class QueryScene : public ::testing::Test {
  protected:
    // The creation order is d, b, c, a while the order by distance is a, c, b, d. Tests that
    // expect handle order, such as the overlap test, depend on this sequence, so keep it when
    // adding colliders.
    QueryScene() {
        BodySettings s = Weightless();
        s.userValue = 44;
        d = AddBody(world, ColliderGeometry::Capsule(0.5f, 2.0f), {0, 0, 15}, s, kMoving);
        b = AddStatic(world, ColliderGeometry::Sphere(0.5f), {0, 0, 10}, kGround);
        c = AddStatic(world, ColliderGeometry::Box(glm::vec3(1.0f)), {0, 0, 7.5f}, 0, true);
        a = AddStatic(world, ColliderGeometry::Box(glm::vec3(1.0f)), {0, 0, 5});
        // A gets its user value after creation and D's body gets its own through the settings, so
        // both ways of setting one are covered.
        world.SetUserValue(a, 11);
    }

    PhysicsWorld world;
    SceneBody d;
    ColliderHandle a, b, c;
};

struct RayCase {
    std::string name;
    glm::vec3 origin;
    float maxDistance;
    std::uint32_t mask;
    bool hitTriggers;
    // The letter is turned into an array index by subtracting 'a', so a new case must stay within
    // 'a'..'d'. The miss marker is the value 0, not the character '0'.
    char expected;  // 'a'..'d', or 0 for no hit
    float distance;
};

class RaycastCases : public QueryScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, FindsTheFirstVisibleHit) {
    const RayCase& rc = GetParam();
    // The direction has length 2 on purpose. Distances must still come back in world units: the
    // nearest case expects 4.5, not the 2.25 that an unnormalised direction would give.
    const auto hit = world.Raycast(rc.origin, {0, 0, 2}, rc.maxDistance, {rc.mask, rc.hitTriggers});
    if (rc.expected == 0) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    const ColliderHandle expected[] = {a, b, c, d.collider};
    EXPECT_EQ(hit->collider, expected[rc.expected - 'a']);
    EXPECT_NEAR(hit->distance, rc.distance, 1e-4f);
    // The point must agree with the distance along the unit direction, so a hit that mixes up the
    // two scales fails here.
    EXPECT_VEC_NEAR(hit->point, rc.origin + glm::vec3(0, 0, rc.distance), 1e-4f);
    EXPECT_VEC_NEAR(hit->normal, glm::vec3(0, 0, -1), 1e-5f);
}

constexpr std::uint32_t kAll = PhysicsLayers::kAllLayers;
// Clears bit 0, the layer of A and C, and leaves B and D visible.
constexpr std::uint32_t kNotDefault = ~1u;

// Distances are front face minus origin. From z = 6 the trigger's face at 7 is 1 away; with
// triggers off the next face is B's at 9.5, so 3.5. A ray that starts inside A does not report A,
// which leaves B at 9.5 - 5 = 4.5. FarAway starts at z = -100000, where neighbouring floats are
// about 0.008 apart, so its tolerance of 0.0001 asks for the exact float 100014.5.
INSTANTIATE_TEST_SUITE_P(
    Table, RaycastCases,
    ::testing::Values(
        RayCase{"Nearest", {0, 0, 0}, PhysicsWorld::kInfinity, kAll, true, 'a', 4.5f},
        RayCase{"TooShort", {0, 0, 0}, 4.4f, kAll, true, 0, 0},
        RayCase{
            "MaskSkipsDefault", {0, 0, 0}, PhysicsWorld::kInfinity, kNotDefault, true, 'b', 9.5f},
        RayCase{"OnlyMoving", {0, 0, 0}, PhysicsWorld::kInfinity, 1u << kMoving, true, 'd', 14.5f},
        RayCase{"SeesTriggers", {0, 0, 6}, PhysicsWorld::kInfinity, kAll, true, 'c', 1.0f},
        RayCase{"IgnoresTriggers", {0, 0, 6}, PhysicsWorld::kInfinity, kAll, false, 'b', 3.5f},
        RayCase{"StartsInsideA", {0, 0, 5}, PhysicsWorld::kInfinity, kAll, false, 'b', 4.5f},
        RayCase{
            "FarAway", {0, 0, -1e5f}, PhysicsWorld::kInfinity, 1u << kMoving, true, 'd', 100014.5f},
        RayCase{"Beside", {2, 0, 0}, PhysicsWorld::kInfinity, kAll, true, 0, 0}),
    CaseName<RayCase>);

TEST_F(QueryScene, HitsCarryBodiesAndUserValues) {
    const auto onA = world.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(onA);
    // A static collider belongs to no body, so its hit carries an empty body handle.
    EXPECT_FALSE(onA->body);
    EXPECT_EQ(onA->colliderUserValue, 11u);
    const auto onD =
        world.Raycast({0, 0, 0}, {0, 0, 1}, PhysicsWorld::kInfinity, {1u << kMoving, true});
    ASSERT_TRUE(onD);
    EXPECT_EQ(onD->body, d.body);
    EXPECT_EQ(onD->bodyUserValue, 44u);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0})) << "a zero direction hits nothing";
}

TEST_F(QueryScene, DisabledCollidersAndIgnoreRaycastAreNotSeen) {
    world.SetEnabled(a, false);
    // With A disabled the next hit is the trigger C, which also shows that the default filter sees
    // triggers.
    EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1})->collider, c);
    world.SetLayer(c, PhysicsLayers::kIgnoreRaycast);
    EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1})->collider, b) << "default mask";
}

struct SweepCase {
    std::string name;
    glm::vec3 origin;
    float radius;
    // A negative distance marks a case that must miss; its point and normal are then not looked
    // at.
    float distance;
    glm::vec3 point;
    // Points from the box towards the sphere's centre at the touch. It need not have unit length,
    // as the test normalises it.
    glm::vec3 normal;
};

class SphereCastCases : public ::testing::TestWithParam<SweepCase> {};

// A unit box at (0, 0, 5): faces, edges and corners of a sphere cast along +z.
TEST_P(SphereCastCases, TouchesTheBoxFaceEdgeOrCorner) {
    const SweepCase& sc = GetParam();
    PhysicsWorld world;
    const ColliderHandle box = AddStatic(world, ColliderGeometry::Box(glm::vec3(1.0f)), {0, 0, 5});
    const auto hit = world.SphereCast(sc.origin, sc.radius, {0, 0, 1});
    if (sc.distance < 0.0f) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, box);
    EXPECT_NEAR(hit->distance, sc.distance, 1e-4f);
    EXPECT_VEC_NEAR(hit->point, sc.point, 1e-4f);
    EXPECT_VEC_NEAR(hit->normal, glm::normalize(sc.normal), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SphereCastCases,
    ::testing::Values(
        SweepCase{"Face", {0.4f, 0, 0}, 0.25f, 4.25f, {0.4f, 0, 4.5f}, {0, 0, -1}},
        SweepCase{"Edge", {0.7f, 0, 0}, 0.25f, 4.35f, {0.5f, 0, 4.5f}, {0.2f, 0, -0.15f}},
        SweepCase{"Corner", {0.7f, 0.7f, 0}, 0.3f, 4.4f, {0.5f, 0.5f, 4.5f}, {0.2f, 0.2f, -0.1f}},
        SweepCase{"MissesTheCorner", {0.7f, 0.7f, 0}, 0.25f, -1, {}, {}},
        SweepCase{"FarThinCast", {0.0f, 0.3f, -195}, 0.05f, 199.45f, {0, 0.3f, 4.5f}, {0, 0, -1}}),
    CaseName<SweepCase>);

TEST(SphereCast, HitsARotatedBoxOnItsFace) {
    PhysicsWorld world;
    AddStatic(world, ColliderGeometry::Box(glm::vec3(1.0f)), {0, 0, 5}, 0, false,
              glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    // The face whose normal is (1, 0, -1) / sqrt(2): 0.5 from the centre along it.
    const auto hit = world.Raycast({0.1f, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // The face's plane is z = 5 + x - 0.5 * sqrt(2), so at x = 0.1 the ray meets it at about
    // 4.393. The offset in x keeps the ray off the box's vertical edge at x = 0, where the normal
    // would be ambiguous.
    EXPECT_NEAR(hit->distance, 5.0f + 0.1f - 0.5f * std::sqrt(2.0f), 1e-4f);
    EXPECT_VEC_NEAR(hit->normal, glm::normalize(glm::vec3(1, 0, -1)), 1e-4f);
}

TEST_F(QueryScene, SphereCastAllSortsHitsAndReportsInitialOverlapsFirst) {
    auto names = [&](const std::vector<RaycastHit>& hits) {
        std::string s;
        for (const RaycastHit& h : hits) {
            // Any handle other than a, b or c is written as 'd', so an unexpected collider would
            // also show up as 'd'.
            s += h.collider == a ? 'a' : h.collider == b ? 'b' : h.collider == c ? 'c' : 'd';
        }
        return s;
    };
    const auto all =
        world.SphereCastAll({0, 0, 0}, 0.1f, {0, 0, 1}, PhysicsWorld::kInfinity, {kAll, true});
    EXPECT_EQ(names(all), "acbd");
    ASSERT_EQ(all.size(), 4u);
    // The distance is how far the sphere's centre travels, so it is the front face minus the
    // radius: 4.5 - 0.1.
    EXPECT_NEAR(all[0].distance, 4.4f, 1e-4f);
    EXPECT_NEAR(all[3].distance, 14.4f, 1e-4f);
    // The limit of 10 keeps B, reached at 9.4, and drops D at 14.4; the filter drops the trigger
    // C.
    EXPECT_EQ(names(world.SphereCastAll({0, 0, 0}, 0.1f, {0, 0, 1}, 10.0f, {kAll, false})), "ab");
    EXPECT_EQ(names(world.SphereCastAll({0, 0, 0}, 0.1f, {0, 0, 1}, 200.0f, {kNotDefault, true})),
              "bd");

    // Starting inside A: all-hits report it at distance 0; the first-hit cast skips it.
    const auto fromInside = world.SphereCastAll({0, 0, 5}, 0.1f, {0, 0, 1});
    ASSERT_EQ(names(fromInside), "acbd");
    EXPECT_EQ(fromInside[0].distance, 0.0f);
    // There is no single touching point for an initial overlap, so the start centre is reported,
    // with the reversed cast direction as normal. The zero tolerance asks for exactly these
    // values.
    EXPECT_VEC_NEAR(fromInside[0].point, glm::vec3(0, 0, 5), 0.0f);
    EXPECT_VEC_NEAR(fromInside[0].normal, glm::vec3(0, 0, -1), 0.0f);
    EXPECT_EQ(world.SphereCast({0, 0, 5}, 0.1f, {0, 0, 1})->collider, c);
}

TEST_F(QueryScene, OverlapSphereFindsEveryColliderItTouches) {
    using Handles = std::vector<ColliderHandle>;
    // The sphere spans z = 5.4 to 9.6, just past A's back face at 5.5 and B's front at 9.5.
    EXPECT_EQ(world.OverlapSphere({0, 0, 7.5f}, 2.1f), (Handles{b, c, a}));  // by handle index
    EXPECT_EQ(world.OverlapSphere({0, 0, 7.5f}, 2.1f, {kAll, false}), (Handles{b, a}));
    // B's surface is 2.0 away, so a radius of 1.9 falls short of it, and the mask leaves out A and
    // C.
    EXPECT_EQ(world.OverlapSphere({0, 0, 7.5f}, 1.9f, {1u << kGround, true}), Handles{});
    EXPECT_EQ(world.OverlapSphere({0, 0, 7.5f}, 0.1f), Handles{c}) << "inside the trigger";
    // The capsule stands along y with a total height of 2, so its top is at y = 1; the sphere
    // reaches down to 0.9.
    EXPECT_EQ(world.OverlapSphere({0, 1.2f, 15}, 0.3f), Handles{d.collider})
        << "beside the capsule";
}

TEST_F(QueryScene, CastsIntoTheCallersBufferReplaceItsHitsAndKeepItsRoom) {
    // Two spheres the cast starts in: both at distance 0, so only their handles order them.
    const ColliderHandle first = AddStatic(world, ColliderGeometry::Sphere(1.0f), {0.2f, 0, 40});
    const ColliderHandle second = AddStatic(world, ColliderGeometry::Sphere(1.0f), {-0.2f, 0, 40});
    std::vector<RaycastHit> hits(3);  // stale hits of an earlier cast
    // Room for more than the six hits of the next cast. Reserving may move the storage, so the
    // pointer is taken only afterwards.
    hits.reserve(16);
    const RaycastHit* room = hits.data();

    world.SphereCastAll({0, 0, 0}, 0.1f, {0, 0, 1}, PhysicsWorld::kInfinity, {kAll, true}, hits);
    const auto fresh =
        world.SphereCastAll({0, 0, 0}, 0.1f, {0, 0, 1}, PhysicsWorld::kInfinity, {kAll, true});
    // Must be fatal, since the loop indexes both vectors by the size of one.
    ASSERT_EQ(hits.size(), fresh.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].collider, fresh[i].collider) << i;
        EXPECT_EQ(hits[i].distance, fresh[i].distance) << i;
    }
    EXPECT_EQ(hits.data(), room) << "the caller's room was used";

    // The cast starts 0.2 from both centres, well inside each radius of 1. The limit of 0.5 and
    // the start at z = 40 keep the row of A to D out of the result.
    world.SphereCastAll({0, 0, 40}, 0.1f, {0, 0, 1}, 0.5f, {kAll, true}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, first);
    EXPECT_EQ(hits[1].collider, second);
    world.SphereCastAll({0, 0, 0}, 0.1f, {0, 0, 0}, PhysicsWorld::kInfinity, {kAll, true}, hits);
    EXPECT_TRUE(hits.empty()) << "a cast that cannot hit leaves no stale hits";
    EXPECT_EQ(hits.data(), room);

    // Five stale handles where three results are expected: the old content has to go, and the new
    // fits without reallocating.
    std::vector<ColliderHandle> overlaps{a, a, a, a, a};
    const ColliderHandle* overlapRoom = overlaps.data();
    world.OverlapSphere({0, 0, 7.5f}, 2.1f, {}, overlaps);
    EXPECT_EQ(overlaps, world.OverlapSphere({0, 0, 7.5f}, 2.1f));
    EXPECT_EQ(overlaps.data(), overlapRoom);
}

struct ClosestCase {
    std::string name;
    ColliderGeometry geometry;
    glm::quat rotation;
    glm::vec3 query;
    glm::vec3 expected;
};

class ClosestPointCases : public ::testing::TestWithParam<ClosestCase> {};

TEST_P(ClosestPointCases, IsOnTheSurfaceOrThePointItselfInside) {
    const ClosestCase& cc = GetParam();
    PhysicsWorld world;
    const ColliderHandle h = AddStatic(world, cc.geometry, {0, 0, 0}, 0, false, cc.rotation);
    const glm::vec3 p = world.ClosestPoint(h, cc.query);
    EXPECT_VEC_NEAR(p, cc.expected, 1e-5f);
    // Cases whose query lies inside the shape expect the query itself. Being close is not enough
    // there: a round trip through the shape's local space could change the last bits, and this
    // comparison would catch it.
    if (cc.query == cc.expected) {
        EXPECT_EQ(p, cc.query) << "exactly the point itself";
    }
}

const glm::quat kNone(1, 0, 0, 0);
// Turns local +z to world +x; the quaternion constructor used for kNone takes w first.
const glm::quat kQuarterY = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
const glm::quat kEighthY = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));

// A capsule's height includes its caps: radius 0.5 and height 3 give a core segment from x = -1 to
// 1, so CapsuleCap measures from (1, 0, 0) towards (5, 5, 0). A height below the diameter leaves
// no segment, only a sphere. The box turned by 45 degrees points an edge along +x, at sqrt(2) for
// a half width of 1. RotatedOffsetSphere's centre turns from +z to x = 1, and its radius adds 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosestPointCases,
    ::testing::Values(
        ClosestCase{
            "SphereOutside", ColliderGeometry::Sphere(1, {1, 2, 3}), kNone, {1, 2, 10}, {1, 2, 4}},
        ClosestCase{"SphereInside",
                    ColliderGeometry::Sphere(1, {1, 2, 3}),
                    kNone,
                    {1, 2.5f, 3},
                    {1, 2.5f, 3}},
        ClosestCase{"CapsuleEnd",
                    ColliderGeometry::Capsule(0.5f, 3, ColliderGeometry::Axis::X),
                    kNone,
                    {5, 0, 0},
                    {1.5f, 0, 0}},
        ClosestCase{"CapsuleSide",
                    ColliderGeometry::Capsule(0.5f, 3, ColliderGeometry::Axis::X),
                    kNone,
                    {0.7f, 3, 0},
                    {0.7f, 0.5f, 0}},
        ClosestCase{"CapsuleCap",
                    ColliderGeometry::Capsule(0.5f, 3, ColliderGeometry::Axis::X),
                    kNone,
                    {5, 5, 0},
                    glm::vec3(1, 0, 0) + glm::normalize(glm::vec3(4, 5, 0)) * 0.5f},
        ClosestCase{"CapsuleAlongZ",
                    ColliderGeometry::Capsule(0.5f, 3, ColliderGeometry::Axis::Z),
                    kNone,
                    {0, 0, -9},
                    {0, 0, -1.5f}},
        ClosestCase{"CapsuleInside",
                    ColliderGeometry::Capsule(0.5f, 3, ColliderGeometry::Axis::X),
                    kNone,
                    {1.2f, 0.1f, 0},
                    {1.2f, 0.1f, 0}},
        ClosestCase{
            "ShortCapsuleIsASphere", ColliderGeometry::Capsule(1, 1), kNone, {0, 5, 0}, {0, 1, 0}},
        ClosestCase{
            "BoxFace", ColliderGeometry::Box({2, 2, 2}), kNone, {0.3f, 5, -0.2f}, {0.3f, 1, -0.2f}},
        ClosestCase{"BoxCorner", ColliderGeometry::Box({2, 4, 6}), kNone, {9, 9, 9}, {1, 2, 3}},
        ClosestCase{"RotatedBoxEdge",
                    ColliderGeometry::Box({2, 2, 2}),
                    kEighthY,
                    {5, 0, 0},
                    {std::sqrt(2.0f), 0, 0}},
        ClosestCase{"RotatedOffsetSphere",
                    ColliderGeometry::Sphere(0.5f, {0, 0, 1}),
                    kQuarterY,
                    {20, 0, 0},
                    {1.5f, 0, 0}},
        ClosestCase{"BoxInside",
                    ColliderGeometry::Box({2, 2, 2}),
                    kEighthY,
                    {0.1f, 0.2f, 0.3f},
                    {0.1f, 0.2f, 0.3f}}),
    CaseName<ClosestCase>);

TEST(ClosestPoint, FollowsTheBodyAndItsBounds) {
    PhysicsWorld world;
    BodySettings s = Weightless();
    s.rotation = kQuarterY;
    const BodyHandle body = world.CreateBody(s);
    ColliderSettings cs;
    cs.geometry = ColliderGeometry::Box({1, 1, 3}, {0, 0, 2});  // turned to lie along +x
    const ColliderHandle collider = world.CreateCollider(cs, body);
    // The body is moved after its collider was made, so the queries below fail if the collider's
    // pose or bounds are left behind. In local space the box spans z = 0.5 to 3.5, which becomes x
    // = 10.5 to 13.5.
    world.SetPosition(body, {10, 0, 0});
    EXPECT_VEC_NEAR(world.ClosestPoint(collider, {20, 0, 0}), glm::vec3(13.5f, 0, 0), 1e-4f);
    const Aabb bounds = world.GetBounds(collider);
    EXPECT_VEC_NEAR(bounds.min, glm::vec3(10.5f, -0.5f, -0.5f), 1e-4f);
    EXPECT_VEC_NEAR(bounds.max, glm::vec3(13.5f, 0.5f, 0.5f), 1e-4f);
    // The query is clamped to the bounds axis by axis: x rises from 0 to 10.5, y falls from 5 to
    // 0.5 and z stays. A point inside comes back as it is.
    EXPECT_VEC_NEAR(world.ClosestPointOnBounds(body, {0, 5, 0}), glm::vec3(10.5f, 0.5f, 0), 1e-4f);
    EXPECT_VEC_NEAR(world.ClosestPointOnBounds(body, {12, 0, 0}), glm::vec3(12, 0, 0), 0.0f);
}

}  // namespace
}  // namespace duel::test
