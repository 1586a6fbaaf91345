/*
 * Checks how a virtual camera works out its pose from its targets and how that pose reaches the
 * shown camera. Tests build a scene, give the virtual camera a follow target, a look-at target or
 * neither, then step the scene and read the result. The pose can be read from the camera's state,
 * from its own object and from the main camera, and several tests compare more than one of these.
 * Later tests cover damping, which depends on the previous step, and group framing, which replaces
 * the length of the follow offset with a distance fitted to the group.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "platform/camera/Screen.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "tests/platform/camera/CameraExpect.h"

namespace duel {
namespace {

using test::CameraScene;
using test::SameRotation;
using test::VecNear;

// One choice of follow axes and the position it must give for the same target and offset.
struct FollowCase {
    const char* name;
    VirtualCamera::FollowSpace space;
    glm::vec3 expected;
};
void PrintTo(const FollowCase& c, std::ostream* os) {
    *os << c.name;
}

class VirtualCameraFollow : public ::testing::TestWithParam<FollowCase> {};

// Target at (1, 2, 3), pitched 30 degrees down and turned to face +x; offset (0, 1, -5).
TEST_P(VirtualCameraFollow, PlacesTheOffsetInTheChosenAxes) {
    CameraScene s;
    GameObject* target = s.world.CreateGameObject("Target");
    target->transform().SetPositionAndRotation({1, 2, 3}, Euler(30, 90, 0));
    // Starts at the origin, which is none of the expected positions, so a camera that failed to
    // move would be noticed.
    VirtualCamera* vc = s.AddVirtualCamera("Follow", 10, {});
    vc->follow = &target->transform();
    vc->followOffset = {0, 1, -5};
    vc->followSpace = GetParam().space;
    s.Step();
    // The same position is checked as the computed state, on the camera's own object and on the
    // shown camera, to tell which stage of the hand-over breaks.
    EXPECT_TRUE(VecNear(vc->state().position, GetParam().expected, 1e-3f));
    EXPECT_TRUE(VecNear(vc->transform().position(), GetParam().expected, 1e-3f))
        << "the camera moves its object";
    EXPECT_TRUE(VecNear(s.shownPosition(), GetParam().expected, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, VirtualCameraFollow,
    ::testing::Values(
        FollowCase{"World", VirtualCamera::FollowSpace::World, {1, 3, -2}},
        // Yaw only: behind a target facing +x is -x; the pitch is ignored.
        FollowCase{"TargetYaw", VirtualCamera::FollowSpace::TargetYaw, {-4, 3, 3}},
        // Pitch 30 takes (0, 1, -5) to (0, 3.366, -3.830), then the turn to (-3.830, 3.366, 0).
        FollowCase{"Target", VirtualCamera::FollowSpace::Target, {-2.8301f, 5.3660f, 3}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(VirtualCameraAim, LooksAtItsTargetWithWorldUpKept) {
    CameraScene s;
    GameObject* target = s.world.CreateGameObject("Target");
    target->transform().SetPosition({10, 0, 10});
    // The starting rotation faces away from the target and is rolled by 40 degrees, so any part of
    // it left in the result would show.
    VirtualCamera* vc = s.AddVirtualCamera("Look", 10, {0, 0, 0}, Euler(0, -120, 40));
    vc->lookAt = &target->transform();
    vc->lookAtOffset = {0, 2, 0};
    s.Step();
    const glm::quat r = vc->state().rotation;
    EXPECT_TRUE(VecNear(Forward(r), glm::normalize(glm::vec3(10, 2, 10))));
    EXPECT_NEAR(Right(r).y, 0.0f, 1e-5f) << "no roll";
    // A level right axis alone would also fit a camera hanging upside down; this rules that out.
    EXPECT_GT(Up(r).y, 0.0f);
    EXPECT_TRUE(SameRotation(s.mainObject->transform().rotation(), r));
}

TEST(VirtualCameraAim, WithoutTargetsKeepsItsOwnPose) {
    CameraScene s;
    VirtualCamera* vc = s.AddVirtualCamera("Still", 10, {4, 5, 6}, Euler(10, 20, 0), 35.0f);
    s.Step();
    EXPECT_TRUE(VecNear(vc->state().position, {4, 5, 6}));
    EXPECT_TRUE(SameRotation(vc->state().rotation, Euler(10, 20, 0)));
    // The lens value travels with the pose: 35 is set on the virtual camera and read from the real
    // one.
    EXPECT_FLOAT_EQ(s.camera->fieldOfView, 35.0f);
}

TEST(VirtualCameraDamping, ClosesNinetyNinePercentOfTheGapInTheDampingTime) {
    CameraScene s;
    GameObject* target = s.world.CreateGameObject("Target");
    VirtualCamera* vc = s.AddVirtualCamera("Follow", 10, {});
    vc->follow = &target->transform();
    vc->followOffset = {0, 0, -10};
    vc->followDamping = 1.0f;
    s.Step();
    EXPECT_TRUE(VecNear(vc->state().position, {0, 0, -10}))
        << "a camera going live starts at its goal";

    target->transform().SetPosition({10, 0, 0});
    // Five steps of 0.1 are half the damping time. The gap left is 0.01 to the power of time /
    // damping, here 0.1, so 1 of the 10 units remains.
    s.Step(0.1f, 5);
    EXPECT_NEAR(vc->state().position.x, 9.0f, 1e-3f);  // 10 x (1 - 0.01^0.5)
    s.Step(0.1f, 5);
    // After the full second 0.01 of the gap is left: 10 - 0.1 = 9.9.
    EXPECT_NEAR(vc->state().position.x, 9.9f, 1e-3f);

    // Switched off and on again, it jumps to its goal rather than sliding from its old place.
    target->transform().SetPosition({-30, 0, 0});
    // No step runs between the two calls, so the switch itself has to discard the damped position,
    // even though no frame ever saw the camera inactive.
    vc->gameObject().SetActive(false);
    vc->gameObject().SetActive(true);
    s.Step();
    EXPECT_TRUE(VecNear(vc->state().position, {-30, 0, -10}));
}

// A screen shape and the point of the group that should land at the framing limit on it.
struct FramingCase {
    const char* name;
    int width, height;
    glm::vec3 edge;   // a point on the group's bounding sphere at the centre's depth
    bool horizontal;  // the narrower side of the screen
};
void PrintTo(const FramingCase& c, std::ostream* os) {
    *os << c.name;
}

class VirtualCameraGroupFraming : public ::testing::TestWithParam<FramingCase> {};

TEST_P(VirtualCameraGroupFraming, TheGroupFillsTheFramingShareOfTheNarrowerSide) {
    CameraScene s;
    // The fitted distance depends on the screen's shape, so the size is set before the step.
    s.world.Get<Screen>().SetSize(GetParam().width, GetParam().height);
    GameObject* groupObject = s.world.CreateGameObject("Group");
    auto* group = groupObject->AddComponent<TargetGroup>();
    GameObject* a = s.world.CreateGameObject("A");
    GameObject* b = s.world.CreateGameObject("B");
    a->transform().SetPosition({-5, 0, 20});
    b->transform().SetPosition({5, 0, 20});
    group->AddMember(&a->transform(), 1, 1);
    group->AddMember(&b->transform(), 1, 1);  // centre (0, 0, 20), radius 6

    VirtualCamera* vc = s.AddVirtualCamera("Group", 10, {});
    vc->follow = &groupObject->transform();
    vc->lookAt = &groupObject->transform();
    vc->followOffset = {0, 0, -3};  // only its direction counts
    vc->groupFraming.framingSize = 0.8f;
    s.Step();

    EXPECT_NEAR(vc->state().position.x, 0.0f, 1e-4f);
    // The plain offset would put the camera at z = 17.
    EXPECT_LT(vc->state().position.z, 20.0f - 3.0f) << "moved back to fit the group";
    const glm::vec3 onScreen = s.camera->WorldToScreenPoint(GetParam().edge);
    if (GetParam().horizontal) {
        // Half the screen plus 0.8 of the other half: 540 + 0.8 x 540 = 972, which is 0.5 x 1080 x
        // 1.8. The landscape case gives the same number for its height.
        EXPECT_NEAR(onScreen.x, 0.5f * static_cast<float>(GetParam().width) * 1.8f, 0.5f);
    } else {
        EXPECT_NEAR(onScreen.y, 0.5f * static_cast<float>(GetParam().height) * 1.8f, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, VirtualCameraGroupFraming,
                         ::testing::Values(FramingCase{"Portrait", 1080, 1920, {6, 0, 20}, true},
                                           FramingCase{"Landscape", 1920, 1080, {0, 6, 20}, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(VirtualCameraGroupFramingLimits, DistanceStaysWithinItsBounds) {
    CameraScene s;
    GameObject* groupObject = s.world.CreateGameObject("Group");
    auto* group = groupObject->AddComponent<TargetGroup>();
    GameObject* a = s.world.CreateGameObject("A");
    group->AddMember(&a->transform(), 1, 0.01f);  // a tiny group
    VirtualCamera* vc = s.AddVirtualCamera("Group", 10, {});
    vc->follow = &groupObject->transform();
    vc->followOffset = {0, 0, -10};
    vc->groupFraming.minimumDistance = 4.0f;
    s.Step();
    // Fitting a radius of 0.01 would bring the camera almost onto the group, so the minimum of 4
    // applies, along the direction of the offset.
    EXPECT_TRUE(VecNear(vc->state().position, {0, 0, -4}));

    // Changed directly in the member list; the next step picks it up without another AddMember. So
    // large a sphere asks for more than 50 units, and the maximum applies.
    group->targets[0].radius = 1000.0f;
    vc->groupFraming.maximumDistance = 50.0f;
    s.Step();
    EXPECT_TRUE(VecNear(vc->state().position, {0, 0, -50}));

    vc->groupFraming.enabled = false;  // plain offset
    s.Step();
    // With framing off the limits no longer matter and the offset counts at its full length of 10.
    EXPECT_TRUE(VecNear(vc->state().position, {0, 0, -10}));
}

}  // namespace
}  // namespace duel
