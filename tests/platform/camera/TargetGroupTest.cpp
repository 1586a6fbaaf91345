/*
 * Checks how a target group turns its members into one point and one enclosing radius, and how it
 * keeps its member list. A scene helper makes the world, the group and the member objects; tests
 * add members with a weight and a radius, then let a world step or Refresh recompute the result.
 * The centre and radius are read after that, since moving a member does not by itself update the
 * group.
 */
#include <gtest/gtest.h>

#include "platform/camera/TargetGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tests/platform/camera/CameraExpect.h"

namespace duel {
namespace {

using test::VecNear;

// The world must be declared before the group, whose initialiser creates an object in it.
struct GroupScene {
    World world;
    TargetGroup* group = world.CreateGameObject("Group")->AddComponent<TargetGroup>();
    // Creates and places an object but does not add it to the group; that is left to the caller.
    GameObject* Member(const char* name, const glm::vec3& at) {
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(at);
        return go;
    }
};

TEST(TargetGroupCentre, IsTheWeightedAverageOfTheMembers) {
    // The fight view's group: the player at weight 1, three enemies at 1 / (3 + 1) each.
    GroupScene s;
    s.group->AddMember(&s.Member("Player", {0, 0, 0})->transform(), 1.0f, 1.0f);
    s.group->AddMember(&s.Member("E1", {8, 0, 0})->transform(), 0.25f, 1.5f);
    s.group->AddMember(&s.Member("E2", {10, 3, 0})->transform(), 0.25f, 1.5f);
    s.group->AddMember(&s.Member("E3", {12, -3, 0})->transform(), 0.25f, 1.5f);
    s.world.Step(0.1f);  // the group places itself after animation

    // The weights sum to 1 + 3 x 0.25 = 1.75 and the weighted x to (8 + 10 + 12) x 0.25 = 7.5, so
    // x is about 4.286. The y values 3 and -3 cancel.
    const glm::vec3 centre{7.5f / 1.75f, 0.0f, 0.0f};
    EXPECT_FALSE(s.group->isEmpty());
    EXPECT_TRUE(VecNear(s.group->center(), centre));
    EXPECT_TRUE(VecNear(s.group->transform().position(), centre));
    // The farthest sphere: E3, at distance |(12, -3) - centre| plus its radius 1.5.
    EXPECT_NEAR(s.group->boundingRadius(), glm::length(glm::vec3(12, -3, 0) - centre) + 1.5f,
                1e-4f);
}

TEST(TargetGroupCentre, FollowsMembersAsTheyMove) {
    GroupScene s;
    GameObject* a = s.Member("A", {0, 0, 0});
    s.group->AddMember(&a->transform(), 1.0f, 0.0f);
    s.group->AddMember(&s.Member("B", {4, 0, 0})->transform(), 1.0f, 0.0f);
    s.world.Step(0.1f);
    EXPECT_TRUE(VecNear(s.group->transform().position(), {2, 0, 0}));
    a->transform().SetPosition({0, 0, 8});
    s.group->Refresh();  // on demand, as the cameras do
    EXPECT_TRUE(VecNear(s.group->transform().position(), {2, 0, 4}));
    EXPECT_NEAR(s.group->boundingRadius(), glm::length(glm::vec3(2, 0, 4)), 1e-4f);
}

TEST(TargetGroupCentre, OnlyLiveWeightedMembersCount) {
    GroupScene s;
    GameObject* inactive = s.Member("Inactive", {100, 0, 0});
    GameObject* doomed = s.Member("Doomed", {-100, 0, 0});
    s.group->AddMember(&s.Member("A", {2, 0, 0})->transform(), 1.0f, 1.0f);
    s.group->AddMember(&inactive->transform(), 1.0f, 1.0f);
    s.group->AddMember(&doomed->transform(), 1.0f, 1.0f);
    s.group->AddMember(&s.Member("Weightless", {0, 50, 0})->transform(), 0.0f, 1.0f);
    inactive->SetActive(false);
    s.world.Destroy(doomed);
    s.world.Step(0.1f);  // destroyed at the end of this frame
    // The second step recomputes the group after the destroyed member has gone.
    s.world.Step(0.1f);
    // Had the two far members counted, x would be (2 + 100 - 100) / 3 = 0.67; had the weightless
    // one counted towards the radius, it would exceed 50.
    EXPECT_TRUE(VecNear(s.group->center(), {2, 0, 0}));
    EXPECT_NEAR(s.group->boundingRadius(), 1.0f, 1e-5f);
}

TEST(TargetGroupCentre, AnEmptyGroupStaysWhereItIs) {
    GroupScene s;
    s.group->transform().SetPosition({1, 2, 3});
    s.world.Step(0.1f);
    EXPECT_TRUE(s.group->isEmpty());
    EXPECT_TRUE(VecNear(s.group->transform().position(), {1, 2, 3}));
    EXPECT_FLOAT_EQ(s.group->boundingRadius(), 0.0f);
}

TEST(TargetGroupMembers, AddFindAndRemove) {
    GroupScene s;
    Transform* a = &s.Member("A", {})->transform();
    Transform* b = &s.Member("B", {})->transform();
    s.group->AddMember(a, 1, 1);
    s.group->AddMember(b, 0.5f, 2);
    s.group->AddMember(nullptr, 1, 1);  // ignored
    ASSERT_EQ(s.group->targets.size(), 2u);
    EXPECT_EQ(s.group->FindMember(b), 1);
    EXPECT_FLOAT_EQ(s.group->targets[1].weight, 0.5f);
    // Removal closes the gap, so b moves from index 1 to 0. An index from FindMember must not be
    // kept across a removal.
    s.group->RemoveMember(a);
    EXPECT_EQ(s.group->FindMember(a), -1);
    EXPECT_EQ(s.group->FindMember(b), 0);
}

}  // namespace
}  // namespace duel
