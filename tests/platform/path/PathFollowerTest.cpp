/*
 * Steps a World at 60 frames per second and checks how a PathFollower moves along a SplinePath and
 * what it reports on the way. The fixture builds a fresh path and walker before each test. Tests
 * with triggers add their groups first, then call Walk to attach and start, then advance time with
 * Frames or a single Step. Trigger callbacks append to `passed` and the end signal appends to
 * `ends`, so those two vectors, next to the walker's distance and transform, are what the tests
 * compare.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/path/PathFollower.h"
#include "platform/path/SplinePath.h"
#include "tests/platform/math/MathExpect.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace duel {
namespace {

using test::SameRotation;
using test::VecNear;

// Sixty of these make one second of game time, so Frames(60) moves a walker by its followSpeed in
// units.
constexpr float kFrame = 1.f / 60.f;

// A straight 10-unit path along +z with two trigger groups, and a walker on it.
class PathFollowerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = world.CreateGameObject("Path")->AddComponent<SplinePath>();
        path->points = {{0, 0, 0}, {0, 0, 4}, {0, 0, 10}};
        walker = world.CreateGameObject("Walker")->AddComponent<PathFollower>();
        endConnection = walker->onEndReached.Connect([this](glm::vec3 p) { ends.push_back(p); });
    }
    // Triggers record "<group name>:<distance>" and may run an extra action.
    void AddGroup(const std::string& name, std::vector<float> distances,
                  std::function<void()> action = nullptr) {
        // `name` and `action` are captured by value because the callback runs long after AddGroup
        // has returned.
        path->triggerGroups.push_back(
            {name, std::move(distances), [this, name, action](const PathTriggerEvent& e) {
                 EXPECT_EQ(e.path, path);
                 EXPECT_EQ(e.follower, walker);
                 EXPECT_NEAR(walker->distance(), e.distance, 1e-6f) << "sits at the trigger";
                 // The {:g} format drops trailing zeros, so 6.f is recorded as "6" and 0.4f as
                 // "0.4". Recording comes before the action, so a callback that stops or moves the
                 // walker still shows up in the list.
                 passed.push_back(fmt::format("{}:{:g}", name, e.distance));
                 if (action) action();
             }});
    }
    // A second call attaches again at `distance`, which is how a test restarts the walk after
    // replacing the points.
    void Walk(float speed, float distance = 0.f, bool triggers = true) {
        walker->AttachToPath(path, distance, triggers);
        walker->followSpeed = speed;
        walker->follow = true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    World world;
    SplinePath* path = nullptr;
    PathFollower* walker = nullptr;
    std::vector<std::string> passed;
    std::vector<glm::vec3> ends;
    // Declared after `ends`, so it is destroyed before the vector its callback fills.
    Connection endConnection;
};

TEST_F(PathFollowerTest, WalksAtItsSpeedInGameTime) {
    Walk(2.75f);
    Frames(60);
    EXPECT_NEAR(walker->distance(), 2.75f, 1e-3f);
    EXPECT_TRUE(VecNear(walker->transform().position(), {0, 0, 2.75f}, 2e-3f));
    // Slow motion slows the walk with game time.
    world.time().SetTimeScale(0.5f);
    Frames(60);
    // The second at half speed adds 1.375 to the first 2.75, which makes 4.125 and is still short
    // of the end at 10.
    EXPECT_NEAR(walker->distance(), 2.75f * 1.5f, 2e-3f);
}

TEST_F(PathFollowerTest, FacesAlongThePathAboutTheVerticalOnly) {
    path->points = {{0, 0, 0}, {0, 2, 2}, {0, 4, 4}};  // climbing at 45 degrees
    Walk(1.f);
    Frames(10);
    EXPECT_TRUE(SameRotation(walker->transform().rotation(), IdentityRotation(), 0.1f))
        << "upright, facing +z";
    path->points = {{0, 0, 0}, {4, 0, 0}};
    Walk(1.f);
    Frames(2);
    EXPECT_TRUE(SameRotation(walker->transform().rotation(), Euler(0, 90, 0), 0.1f));
    // Without the flag the rotation is left as it is.
    walker->applyDirectionRotation = false;
    // The walker is still following here, so its position goes on changing while this rotation
    // must survive.
    walker->transform().SetRotation(Euler(0, 30, 0));
    Frames(2);
    EXPECT_TRUE(SameRotation(walker->transform().rotation(), Euler(0, 30, 0)));
}

TEST_F(PathFollowerTest, LeavesTheTransformAloneWhenNotFollowing) {
    Walk(2.f);
    Frames(30);
    walker->Stop();
    // Moving the object by hand must neither be undone by the follower nor change its stored
    // distance, which stays at 2 units/s * 0.5 s = 1.
    walker->transform().SetPosition({5, 5, 5});
    Frames(30);
    EXPECT_TRUE(VecNear(walker->transform().position(), {5, 5, 5}));
    EXPECT_NEAR(walker->distance(), 1.f, 1e-3f);
    // Disabled, it does not walk either.
    walker->follow = true;
    walker->SetEnabled(false);
    Frames(30);
    EXPECT_NEAR(walker->distance(), 1.f, 1e-3f);
}

TEST_F(PathFollowerTest, RaisesTriggersOnceEachInOrderOfDistance) {
    // The distances are out of order within the group and interleave with the next group. At 3
    // both groups have a trigger, and the group added first goes first.
    AddGroup("stop", {6.f, 3.f});
    AddGroup("encounter", {1.f, 3.f, 8.f});
    Walk(2.f);
    // 300 frames at 2 units/s cover the 10 units, beyond the last trigger at 8.
    Frames(300);
    const std::vector<std::string> expected{"encounter:1", "stop:3", "encounter:3", "stop:6",
                                            "encounter:8"};
    EXPECT_EQ(passed, expected);
}

TEST_F(PathFollowerTest, SeveralTriggersPassedInOneFrameAllFireInOrder) {
    AddGroup("a", {0.4f, 0.1f});
    AddGroup("b", {0.25f});
    Walk(30.f);  // half a unit per frame
    world.Step(kFrame);
    EXPECT_EQ(passed, (std::vector<std::string>{"a:0.1", "b:0.25", "a:0.4"}));
    EXPECT_NEAR(walker->distance(), 0.5f, 1e-4f);
}

TEST_F(PathFollowerTest, EndIsReachedOnceWithItsPosition) {
    // The end position is reported in world space: the local end (0, 0, 10) becomes (1, 0, 10).
    path->transform().SetPosition({1, 0, 0});
    AddGroup("end", {10.f, 25.f});
    Walk(3.f);
    Frames(200);  // 10 units take 3.3 s
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(VecNear(ends[0], {1, 0, 10}, 1e-3f));
    EXPECT_TRUE(walker->endReached());
    EXPECT_EQ(passed, (std::vector<std::string>{"end:10", "end:10"}))
        << "a trigger past the end fires at the end";
    Frames(60);
    EXPECT_EQ(ends.size(), 1u) << "staying at the end raises nothing more";
    // Walked back a little and forward again: arriving again raises it again.
    walker->SetDistance(9.f);
    // Half a second at 3 units/s is 1.5 units, enough to cover the one unit back to the end.
    Frames(30);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(PathFollowerTest, AttachMidwayWithTriggersOff) {
    AddGroup("g", {2.f, 5.f, 7.f});
    Walk(3.f, 4.f, false);
    EXPECT_NEAR(walker->distance(), 4.f, 1e-6f);
    EXPECT_FALSE(walker->triggersEnabled());
    // One second takes the walker from 4 to 7, across the trigger at 5 and onto the one at 7, and
    // neither may fire.
    Frames(60);
    EXPECT_NEAR(walker->distance(), 7.f, 1e-3f);
    EXPECT_TRUE(VecNear(walker->transform().position(), {0, 0, 7}, 2e-3f));
    EXPECT_TRUE(passed.empty());
    Frames(120);
    EXPECT_EQ(ends.size(), 1u) << "the end is still reported";
}

TEST_F(PathFollowerTest, AttachMidwayWithTriggersOnSkipsThoseBehind) {
    AddGroup("g", {2.f, 5.f, 7.f});
    Walk(3.f, 5.f, true);
    Frames(120);
    EXPECT_EQ(passed, (std::vector<std::string>{"g:7"})) << "5 is where it started: not passed";
}

TEST_F(PathFollowerTest, ACallbackThatStopsTheWalkHaltsItAtItsTrigger) {
    // The rest of the frame's movement is dropped: the walker stays at 0.2 instead of going on to
    // 1. "shop" has a trigger at the same spot that is still due, so distance alone cannot tell
    // which triggers have been raised.
    AddGroup("stop", {0.2f}, [this] { walker->followSpeed = 0.f; });
    AddGroup("shop", {0.2f, 0.3f});
    Walk(60.f);  // a unit per frame: every trigger lies inside the first frame
    world.Step(kFrame);
    EXPECT_EQ(passed, (std::vector<std::string>{"stop:0.2"}));
    EXPECT_NEAR(walker->distance(), 0.2f, 1e-6f);
    EXPECT_TRUE(VecNear(walker->transform().position(), {0, 0, 0.2f}, 1e-3f));
    // Standing at 0.2 with no speed must neither repeat "stop" nor raise the waiting "shop".
    Frames(5);
    EXPECT_EQ(passed.size(), 1u);
    // Walking on raises the rest, the one at the same spot first.
    walker->followSpeed = 60.f;
    world.Step(kFrame);
    EXPECT_EQ(passed, (std::vector<std::string>{"stop:0.2", "shop:0.2", "shop:0.3"}));
}

TEST_F(PathFollowerTest, ACallbackThatReattachesEndsTheFramesWalk) {
    SplinePath* other = world.CreateGameObject("Other")->AddComponent<SplinePath>();
    other->points = {{5, 0, 0}, {5, 0, 5}};
    // The 0.8 units left in the frame are not carried over to the new path, so the distance stays
    // at the 1 given here, and "late" on the old path is not raised.
    AddGroup("switch", {0.2f}, [&] { walker->AttachToPath(other, 1.f); });
    AddGroup("late", {0.5f});
    Walk(60.f);
    world.Step(kFrame);
    EXPECT_EQ(passed, (std::vector<std::string>{"switch:0.2"}));
    EXPECT_EQ(walker->path(), other);
    EXPECT_NEAR(walker->distance(), 1.f, 1e-6f);
}

TEST_F(PathFollowerTest, PathKnowsItsFollowersInAttachOrder) {
    PathFollower* second = world.CreateGameObject("Second")->AddComponent<PathFollower>();
    Walk(1.f);
    second->AttachToPath(path, 2.f);
    EXPECT_EQ(path->followers(), (std::vector<PathFollower*>{walker, second}));
    EXPECT_EQ(path->firstFollower(), walker);
    walker->AttachToPath(path, 3.f);  // attaching again keeps its place
    EXPECT_EQ(path->firstFollower(), walker);
    walker->Detach();
    EXPECT_FALSE(walker->hasPath());
    EXPECT_EQ(path->firstFollower(), second);
    world.Destroy(&second->gameObject());
    world.Step(kFrame);
    // Checked after a step, so the test does not require the list to be empty as soon as Destroy
    // returns.
    EXPECT_TRUE(path->followers().empty());
    EXPECT_EQ(path->firstFollower(), nullptr);
}

TEST_F(PathFollowerTest, DestroyedPathLeavesTheFollowerDetached) {
    Walk(1.f);
    // From here on only the walker is examined, because `path` points at a destroyed component.
    world.Destroy(&path->gameObject());
    Frames(2);
    EXPECT_FALSE(walker->hasPath());
    EXPECT_NO_FATAL_FAILURE(Frames(2));
}

}  // namespace
}  // namespace duel
