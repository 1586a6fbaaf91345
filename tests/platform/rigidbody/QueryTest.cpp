// Ray casts, sphere casts and overlaps answer with components, filtered by layer mask
// and trigger choice.
#include "tests/platform/rigidbody/RigidbodyTestScene.h"

#include <optional>

namespace duel::test {
namespace {

// Along +x from the origin: a trigger at x = 2 (layer 0), a body's box at x = 4 on
// "Player" (10), whose collider sits on a child object, a static wall at x = 6 on
// "Ground" (8).
class Queries : public PhysicsScene {
  protected:
    // Shooter's own object stands at y = -5, away from the rays, so a hit on its body can only
    // come through the collider of its child Torso. Each box is 0.5 deep in x, which puts the near
    // faces at 1.75, 3.75 and 5.75.
    void SetUp() override {
        for (const auto& [layer, name] : {std::pair{8, "Ground"}, std::pair{10, "Player"}})
            ASSERT_EQ(world.layers().SetName(layer, name), "");

        Trigger("Zone", {2.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 2.0f});
        GameObject* shooter = Object("Shooter", {4.0f, -5.0f, 0.0f});
        // Kinematic, so gravity does not pull the body down and the distances stay fixed.
        shooter->AddComponent<Rigidbody>()->SetKinematic(true);
        // The position is in world space: Torso stands at y = 0 although its parent is at -5.
        GameObject* torso = Object("Torso", {4.0f, 0.0f, 0.0f}, &shooter->transform());
        torso->SetLayer(10);
        torso->AddComponent<BoxCollider>()->SetSize({0.5f, 2.0f, 2.0f});
        GameObject* wall = Object("Wall", {6.0f, 0.0f, 0.0f});
        wall->SetLayer(8);
        wall->AddComponent<BoxCollider>()->SetSize({0.5f, 2.0f, 2.0f});
        Frames(1);
    }
    // A miss becomes an empty string, so the tables can state "no hit" as an expected name.
    static std::string NameOf(const std::optional<PhysicsHit>& hit) {
        return hit ? hit->collider->gameObject().name() : "";
    }
};

TEST_F(Queries, FirstHitsHonourMasksTriggersAndLength) {
    const std::uint32_t all = PhysicsService::kDefaultLayers;
    const std::uint32_t player = world.layers().GetMask({"Player"});
    const std::uint32_t ground = world.layers().GetMask({"Ground"});
    struct Case {
        const char* what;
        std::uint32_t mask;
        bool triggers;
        float length;
        const char* expected;
    };
    // In the "too short" case the wall's near face is at 5.75, and a sphere of radius 0.2 touches
    // it after 5.55. Both are beyond the length of 5, so ray and sphere share one expected answer.
    const Case cases[] = {
        {"everything, triggers included", all, true, PhysicsService::kInfinity, "Zone"},
        {"triggers left out", all, false, PhysicsService::kInfinity, "Torso"},
        {"only the player's layer", player, true, PhysicsService::kInfinity, "Torso"},
        {"only the ground", ground, true, PhysicsService::kInfinity, "Wall"},
        {"ground, too short", ground, true, 5.0f, ""},
        {"no layer", 0u, true, PhysicsService::kInfinity, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NameOf(physics.Raycast({0, 0, 0}, {1, 0, 0}, c.length, c.mask, c.triggers)),
                  c.expected);
        EXPECT_EQ(
            NameOf(physics.SphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, c.length, c.mask, c.triggers)),
            c.expected);
    }
}

TEST_F(Queries, HitsCarryTheColliderItsBodyAndTheSurface) {
    // The direction has length 2, yet the distance below is 3.75 and not half of that: distances
    // are in world units whatever the direction's length. The last argument leaves out the trigger
    // Zone, which would be hit first.
    auto hit = physics.Raycast({0, 0.5f, 0}, {2, 0, 0}, PhysicsService::kInfinity,
                               PhysicsService::kDefaultLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, world.Find("Torso")->GetComponent<Collider>());
    EXPECT_EQ(hit->rigidbody, world.Find("Shooter")->GetComponent<Rigidbody>());
    // With a body the hit's transform is the body's, not that of the child holding the collider.
    // Without one, as for the wall below, it is the collider's own.
    EXPECT_EQ(&hit->transform(), &world.Find("Shooter")->transform());
    EXPECT_NEAR(hit->distance, 3.75f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 3.75f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

    // Cast backwards from the far side, so the wall comes before Torso.
    auto wall = physics.Raycast({10, 0, 0}, {-1, 0, 0});
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->rigidbody, nullptr);
    EXPECT_EQ(&wall->transform(), &world.Find("Wall")->transform());
}

TEST_F(Queries, SphereCastAllIsNearestFirstAndOverlapsFindColliders) {
    std::vector<std::string> names;
    for (const PhysicsHit& h : physics.SphereCastAll({0, 0, 0}, 0.2f, {1, 0, 0})) {
        names.push_back(h.collider->gameObject().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Torso", "Wall"}));
    names.clear();
    for (const PhysicsHit& h :
         physics.SphereCastAll({0, 0, 0}, 0.2f, {1, 0, 0}, PhysicsService::kInfinity,
                               world.layers().GetMask({"Player", "Ground"}))) {
        names.push_back(h.collider->gameObject().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Torso", "Wall"}));

    struct Case {
        glm::vec3 center;
        float radius;
        std::uint32_t mask;
        bool triggers;
        std::vector<std::string> expected;
    };
    // The sphere at x = 3 with radius 1 spans 2 to 4, which reaches into Zone (ending at 2.25) and
    // Torso (starting at 3.75). The last one spans 4.5 to 5.5 and fits between Torso, ending at
    // 4.25, and Wall, starting at 5.75.
    const Case cases[] = {
        {{3.0f, 0, 0}, 1.0f, PhysicsLayers::kAllLayers, true, {"Torso", "Zone"}},
        {{3.0f, 0, 0}, 1.0f, PhysicsLayers::kAllLayers, false, {"Torso"}},
        {{5.0f, 0, 0}, 1.0f, world.layers().GetMask({"Ground"}), true, {"Wall"}},
        {{5.0f, 0, 0}, 0.5f, PhysicsLayers::kAllLayers, true, {}},
    };
    // Each case twice: the returned list, and one buffer kept through the table (each query
    // starts it afresh, so the empty case last finds nothing left from the one before).
    std::vector<Collider*> kept;
    // Sorting by name keeps the test free of the order in which an overlap lists its colliders, so
    // the expected lists above are in alphabetical order.
    auto namesOf = [](const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* col : colliders) out.push_back(col->gameObject().name());
        std::sort(out.begin(), out.end());
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at x = " << c.center.x << ", radius " << c.radius);
        EXPECT_EQ(namesOf(physics.OverlapSphere(c.center, c.radius, c.mask, c.triggers)),
                  c.expected);
        physics.OverlapSphere(c.center, c.radius, kept, c.mask, c.triggers);
        EXPECT_EQ(namesOf(kept), c.expected) << "into the kept buffer";
    }
}

TEST_F(Queries, ClosestPointsAndBounds) {
    Collider* wall = world.Find("Wall")->GetComponent<Collider>();
    EXPECT_NEAR(wall->ClosestPoint({0, 0, 0}).x, 5.75f, 1e-4f);
    EXPECT_EQ(wall->ClosestPoint({6, 0.5f, 0}), glm::vec3(6, 0.5f, 0))
        << "inside: the point itself";
    EXPECT_NEAR(wall->bounds().max.y, 1.0f, 1e-4f);
    auto* shooter = world.Find("Shooter")->GetComponent<Rigidbody>();
    // The body's bounds come from the collider on its child: the near face of Torso is at 4 - 0.25
    // = 3.75.
    EXPECT_NEAR(shooter->ClosestPointOnBounds({0, 0, 0}).x, 3.75f, 1e-4f);
    // Deactivating takes the collider out of the simulation but does not destroy the component, so
    // the pointer can still be used.
    world.Find("Wall")->SetActive(false);
    EXPECT_EQ(wall->bounds().Extents(), glm::vec3(0.0f)) << "out of the simulation: no extent";
}

}  // namespace
}  // namespace duel::test
