/*
 * Checks which virtual camera the brain picks and how the main camera travels to it. Each test
 * builds a CameraScene, adds or changes virtual cameras, steps the world and reads the pose the
 * main camera ended up with. A blend begins in the step that notices a new choice, and that step
 * still shows the old pose, so tests take one step to start it and further ones to advance it.
 * Blend styles, custom blends, clocks and the order within a frame build on this.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "tests/platform/camera/CameraExpect.h"

namespace duel {
namespace {

using test::CameraScene;
using test::SameRotation;
using test::VecNear;

TEST(CameraBrainChoice, ShowsTheHighestPriorityLiveCamera) {
    CameraScene s;
    VirtualCamera* low = s.AddVirtualCamera("Low", 5, {1, 0, 0});
    VirtualCamera* high = s.AddVirtualCamera("High", 20, {2, 0, 0});
    VirtualCamera* mid = s.AddVirtualCamera("Mid", 10, {3, 0, 0});
    s.Step();
    // High was added second of three, so neither the first nor the last added can win by position
    // alone.
    EXPECT_EQ(s.brain->activeVirtualCamera(), high);
    EXPECT_TRUE(VecNear(s.shownPosition(), {2, 0, 0})) << "the first camera shown is cut to";
    EXPECT_FALSE(s.brain->isBlending());

    high->gameObject().SetActive(false);
    s.Step();
    EXPECT_EQ(s.brain->activeVirtualCamera(), mid);

    mid->SetEnabled(false);  // a disabled component on an active object is not live either
    s.Step();
    EXPECT_EQ(s.brain->activeVirtualCamera(), low);

    // Coming back to life is enough to be chosen again: the priority of 20 was kept while the
    // object was inactive.
    high->gameObject().SetActive(true);
    s.Step();
    EXPECT_EQ(s.brain->activeVirtualCamera(), high);
}

TEST(CameraBrainChoice, TiesGoToTheMostRecentlyActivated) {
    CameraScene s;
    VirtualCamera* a = s.AddVirtualCamera("A", 10, {1, 0, 0});
    VirtualCamera* b = s.AddVirtualCamera("B", 10, {2, 0, 0});
    s.Step();
    // With equal priorities B wins because it was activated after A.
    EXPECT_EQ(s.brain->activeVirtualCamera(), b);

    // Switching off and on within one frame counts as a new activation, although no step saw A
    // inactive.
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    s.Step();
    EXPECT_EQ(s.brain->activeVirtualCamera(), a);

    // Makes B the most recent without toggling it, so it wins the tie again.
    b->Prioritize();
    s.Step();
    EXPECT_EQ(s.brain->activeVirtualCamera(), b);

    // Priority still beats recency.
    a->priority = 11;
    s.Step();
    EXPECT_EQ(s.brain->activeVirtualCamera(), a);
}

TEST(CameraBrainChoice, WithNoLiveCameraTheMainCameraStaysPut) {
    CameraScene s;
    // A position different from A's and from the origin, so both a jump to the dead camera and a
    // reset would be noticed.
    s.mainObject->transform().SetPosition({7, 8, 9});
    VirtualCamera* a = s.AddVirtualCamera("A", 10, {1, 0, 0});
    a->gameObject().SetActive(false);
    s.Step();
    EXPECT_EQ(s.brain->activeVirtualCamera(), nullptr);
    EXPECT_FALSE(s.brain->hasOutput());
    EXPECT_TRUE(VecNear(s.shownPosition(), {7, 8, 9}));
}

// A: x = 0, looking forward, fov 60. B: x = 10, turned 90 degrees right, fov 40.
// Default blend: ease in-out over 1 s; frames of 0.1 s.
struct BlendCase {
    const char* name;
    int framesAfterStart;
    // For "Fifth", p = 0.2 gives 3 * 0.04 - 2 * 0.008 = 0.104.
    float weight;  // 3p^2 - 2p^3 at p = frames / 10
};
// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of as raw
// bytes, so it must stay in the same namespace as the struct.
void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraBrainBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(CameraBrainBlend, EasesInAndOutBetweenTheTwoPoses) {
    CameraScene s;
    s.brain->defaultBlend.time = 1.0f;
    s.AddVirtualCamera("A", 10, {0, 0, 0}, IdentityRotation(), 60.0f);
    // A has to be shown before B exists; otherwise B would be the first camera shown and would be
    // cut to without a blend.
    s.Step();
    VirtualCamera* b = s.AddVirtualCamera("B", 20, {10, 0, 0}, Euler(0, 90, 0), 40.0f);
    s.Step();  // the blend starts: its first frame shows the start pose
    // For "Start" this runs zero frames, which leaves the pose of the blend's first frame.
    s.Step(0.1f, GetParam().framesAfterStart);

    const float w = GetParam().weight;
    EXPECT_EQ(s.brain->activeVirtualCamera(), b);
    EXPECT_NEAR(s.brain->blendWeight(), w, 1e-4f);
    EXPECT_TRUE(VecNear(s.shownPosition(), {10 * w, 0, 0}));
    // The turn follows the same weight as the position. At 0.104 that is 9.36 degrees, with x at
    // 1.04 and the field of view at 57.92.
    EXPECT_TRUE(SameRotation(s.mainObject->transform().rotation(), Euler(0, 90 * w, 0)));
    EXPECT_NEAR(s.camera->fieldOfView, 60 - 20 * w, 1e-3f);
    // At weight 1 the blend is over, and "Past" shows that further frames do not overshoot.
    EXPECT_EQ(s.brain->isBlending(), w < 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Timeline, CameraBrainBlend,
                         ::testing::Values(BlendCase{"Start", 0, 0.0f},
                                           BlendCase{"Fifth", 2, 0.104f},
                                           BlendCase{"Middle", 5, 0.5f},
                                           BlendCase{"ThreeQuarters", 8, 0.896f},
                                           BlendCase{"End", 10, 1.0f}, BlendCase{"Past", 15, 1.0f}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(CameraBrainRetarget, AChangeMidBlendStartsFromThePoseShown) {
    CameraScene s;
    s.brain->defaultBlend.time = 1.0f;
    s.AddVirtualCamera("A", 10, {0, 0, 0});
    s.Step();
    s.AddVirtualCamera("B", 20, {10, 0, 0});
    // Six frames, not five: the first starts the blend at weight 0, the other five bring p to 0.5.
    s.Step(0.1f, 6);  // half way: x = 5
    ASSERT_TRUE(VecNear(s.shownPosition(), {5, 0, 0}));

    VirtualCamera* c = s.AddVirtualCamera("C", 30, {-20, 0, 0});
    // The new blend's first frame has weight 0, so the pose stays where the interrupted blend left
    // it.
    s.Step();
    EXPECT_EQ(s.brain->activeVirtualCamera(), c);
    EXPECT_TRUE(VecNear(s.shownPosition(), {5, 0, 0})) << "no jump when the target changes";
    s.Step(0.1f, 5);
    // Half of the new blend, from 5 towards -20: 5 - 12.5 = -7.5. Starting from A or B instead
    // would give -10 or -5.
    EXPECT_TRUE(VecNear(s.shownPosition(), {5 + (-20 - 5) * 0.5f, 0, 0}));
    s.Step(0.1f, 5);
    EXPECT_TRUE(VecNear(s.shownPosition(), {-20, 0, 0}));
    EXPECT_FALSE(s.brain->isBlending());
}

TEST(CameraBrainRetarget, ABlendFollowsASourceCameraThatKeepsMoving) {
    CameraScene s;
    s.brain->defaultBlend.time = 1.0f;
    VirtualCamera* a = s.AddVirtualCamera("A", 10, {0, 0, 0});
    s.Step();
    s.AddVirtualCamera("B", 20, {10, 0, 0});
    s.Step();
    a->transform().SetPosition({0, 4, 0});  // the source moves during the blend
    s.Step(0.1f, 5);
    // The y of 2 is half of A's new height of 4. A source pose frozen at the start of the blend
    // would give 0.
    EXPECT_TRUE(VecNear(s.shownPosition(), {5, 2, 0}));
}

TEST(CameraBrainRetarget, ABlendWhoseSourceGoesAwayCarriesOnFromItsLastPose) {
    CameraScene s;
    s.brain->defaultBlend.time = 1.0f;
    VirtualCamera* a = s.AddVirtualCamera("A", 10, {0, 0, 0});
    s.Step();
    s.AddVirtualCamera("B", 20, {10, 0, 0});
    s.Step();
    // A stops being live while it is the source. The blend must neither jump nor end early, so
    // half way still lies at x = 5.
    a->gameObject().SetActive(false);
    s.Step(0.1f, 5);
    EXPECT_TRUE(VecNear(s.shownPosition(), {5, 0, 0}));
}

struct ClockCase {
    const char* name;
    bool ignoreTimeScale;
    // On the scaled clock, 1 s becomes 0.1 s, a tenth of the blend: x = 1. On the real clock the
    // blend is complete: x = 10.
    float expectedX;  // after 1 s of real time at time scale 0.1
};
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraBrainClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(CameraBrainClock, BlendsOnTheChosenClock) {
    CameraScene s;
    // Linear, so that the distance covered is directly proportional to the time elapsed on the
    // chosen clock.
    s.brain->defaultBlend = CameraBlend{CameraBlend::Style::Linear, 1.0f};
    s.brain->ignoreTimeScale = GetParam().ignoreTimeScale;
    s.AddVirtualCamera("A", 10, {0, 0, 0});
    s.Step();
    s.world.time().SetTimeScale(0.1f);  // slow motion
    s.AddVirtualCamera("B", 20, {10, 0, 0});
    s.Step();
    // The start frame was taken above, so all ten frames count towards the second.
    s.Step(0.1f, 10);
    EXPECT_TRUE(VecNear(s.shownPosition(), {GetParam().expectedX, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Clocks, CameraBrainClock,
                         ::testing::Values(ClockCase{"RealTime", true, 10.0f},
                                           ClockCase{"GameTime", false, 1.0f}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(CameraBrainBlends, CustomBlendsMatchByNameMostSpecificFirst) {
    CameraScene s;
    VirtualCamera* def = s.AddVirtualCamera("Default", 1, {});
    VirtualCamera* bullet = s.AddVirtualCamera("Bullet", 1, {});
    VirtualCamera* enemy = s.AddVirtualCamera("Enemy", 1, {});
    s.brain->defaultBlend = CameraBlend{CameraBlend::Style::EaseInOut, 2.0f};
    // Default to Bullet fits the first and the third entry, and the third must win: the exact pair
    // beats a wildcard wherever it stands in the list.
    s.brain->customBlends = {
        {"*", "Bullet", CameraBlend{CameraBlend::Style::Cut, 0.0f}},
        {"Bullet", "*", CameraBlend{CameraBlend::Style::Linear, 0.5f}},
        {"Default", "Bullet", CameraBlend{CameraBlend::Style::Linear, 0.25f}},
    };
    struct Row {
        // Null stands for a start pose that belongs to no camera. Only "*" can match it as a
        // source.
        VirtualCamera* from;
        VirtualCamera* to;
        CameraBlend::Style style;
        float time;
    };
    const Row rows[] = {
        {def, bullet, CameraBlend::Style::Linear, 0.25f},   // both names
        {enemy, bullet, CameraBlend::Style::Cut, 0.0f},     // destination name
        {nullptr, bullet, CameraBlend::Style::Cut, 0.0f},   // from a frozen pose
        {bullet, enemy, CameraBlend::Style::Linear, 0.5f},  // source name
        {enemy, def, CameraBlend::Style::EaseInOut, 2.0f},  // default
    };
    for (const Row& r : rows) {
        // Asked directly without a step, so the equal priorities and the current choice play no
        // part.
        const CameraBlend b = s.brain->BlendBetween(r.from, r.to);
        EXPECT_EQ(b.style, r.style) << (r.from ? r.from->gameObject().name() : "none") << " -> "
                                    << r.to->gameObject().name();
        EXPECT_FLOAT_EQ(b.time, r.time);
    }
}

TEST(CameraBrainBlends, ACutBlendShowsTheNewCameraAtOnce) {
    CameraScene s;
    // The time of 1 s is deliberate: the Cut style must win over it and still switch within one
    // step.
    s.brain->customBlends = {{"*", "Bullet", CameraBlend{CameraBlend::Style::Cut, 1.0f}}};
    s.AddVirtualCamera("Default", 10, {0, 0, 0});
    s.Step();
    s.AddVirtualCamera("Bullet", 20, {3, 0, 0});
    s.Step();
    EXPECT_TRUE(VecNear(s.shownPosition(), {3, 0, 0}));
    EXPECT_FALSE(s.brain->isBlending());
}

// Moves its object in LateUpdate, as game code placing camera targets after animation does.
class LateMover : public Component {
  public:
    glm::vec3 to{0.0f};
    // Writes the position late in the frame, so anything that read it earlier in the same step got
    // the old value.
    void LateUpdate() override { transform().SetPosition(to); }
};

TEST(CameraBrainTiming, SeesTargetsMovedAfterAnimationInTheSameFrame) {
    CameraScene s;
    GameObject* target = s.world.CreateGameObject("Target");
    auto* mover = target->AddComponent<LateMover>();
    VirtualCamera* vc = s.AddVirtualCamera("Follow", 10, {});
    vc->follow = &target->transform();
    vc->followOffset = {0, 1, -5};
    mover->to = {3, 0, 0};
    s.Step();
    // The target's (3, 0, 0) plus the offset (0, 1, -5).
    EXPECT_TRUE(VecNear(s.shownPosition(), {3, 1, -5}));
    mover->to = {6, 0, 0};
    s.Step();
    // A brain that ran before LateUpdate would still show x = 3 here, one frame behind the target.
    EXPECT_TRUE(VecNear(s.shownPosition(), {6, 1, -5}));
}

}  // namespace
}  // namespace duel
