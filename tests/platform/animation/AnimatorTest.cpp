/*
 * Drives an animator over a small bone hierarchy and compares bone rotations with angles that
 * follow from clips that each turn one bone. The fixture gives each test a new world, skeleton,
 * controller and animator; the tests set parameters or call the animator directly, step whole
 * frames and read the bones back. Frame counts are chosen against the fade and clip lengths of the
 * locomotion controller, so changing one of those means recounting them. Clip rotations apply on
 * top of a bone's rest rotation, so expected values are written as rest times offset.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/StringToHash.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "tests/platform/animation/TestClips.h"
#include "tests/platform/math/MathExpect.h"

#include <functional>

namespace duel {
namespace {

using test::SameRotation;
using test::VecNear;

// At this step 6 frames make 0.1 s and 12 make 0.2 s, the fade lengths most frame counts below are
// worked out from.
constexpr float kFrame = 1.f / 60.f;

// Body -> Hips -> Spine -> {Head, LeftUpperArm, RightUpperArm}, with the animator on
// Body. Hips and Spine start off their identity pose so that the rest pose matters.
class AnimatorFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        body = world.CreateGameObject("Body");
        hips = Bone("Hips", body->transform(), {0, 1, 0});
        spine = Bone("Spine", *hips, {0, 0.2f, 0});
        spine->SetLocalRotation(Euler(0, 10, 0));
        head = Bone("Head", *spine, {0, 0.5f, 0});
        leftArm = Bone("LeftUpperArm", *spine, {-0.2f, 0.4f, 0});
        rightArm = Bone("RightUpperArm", *spine, {0.2f, 0.4f, 0});
        Bone("RightLowerArm", *rightArm, {0, -0.3f, 0});
        controller = test::Locomotion(clips);
        animator = body->AddComponent<Animator>();
        animator->controller = controller;
    }
    // Sets only the position, so a new bone's rest rotation is the identity, which is what the
    // head and arm checks compare with. The name matters: clips refer to bones by it.
    Transform* Bone(const char* name, Transform& parent, glm::vec3 p) {
        Transform& t = world.CreateGameObject(name, &parent)->transform();
        t.SetLocalPosition(p);
        return &t;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // The bone's rotation away from its rest pose.
    static glm::quat Offset(const Transform& t, const glm::quat& rest) {
        // Undoes local = rest * offset. With the spine at spineRest * Euler(20, 0, 0) this gives
        // Euler(20, 0, 0), the angle written in the clip.
        return glm::inverse(rest) * t.localRotation();
    }

    World world;
    // Declared ahead of the controller because the resolver handed to the parser points back into
    // this object.
    test::TestClips clips;
    AnimatorControllerPtr controller;
    GameObject* body = nullptr;
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* head = nullptr;
    Transform* leftArm = nullptr;
    Transform* rightArm = nullptr;
    Animator* animator = nullptr;
    // Must equal the rotation SetUp gives the spine; the expected poses are built from it.
    const glm::quat spineRest = Euler(0, 10, 0);
};

TEST_F(AnimatorFixture, ParametersByNameAndByHashAreTheSame) {
    animator->SetFloat("health", 0.3f);
    EXPECT_FLOAT_EQ(animator->GetFloat(StringToHash("health")), 0.3f);
    animator->SetBool(StringToHash("run"), true);
    EXPECT_TRUE(animator->GetBool("run"));
    animator->SetTrigger("hit");
    EXPECT_TRUE(animator->GetBool("hit"));
    animator->ResetTrigger(StringToHash("hit"));
    EXPECT_FALSE(animator->GetBool("hit"));
    EXPECT_TRUE(animator->HasParameter("win"));
    EXPECT_FALSE(animator->HasParameter("Win"));
}

TEST_F(AnimatorFixture, UnknownParameterIsIgnoredWithOneWarning) {
    LogCapture log;
    animator->SetFloat("healthPercentage", 0.5f);
    animator->SetFloat("healthPercentage", 0.4f);
    animator->SetTrigger(StringToHash("victorious"));
    // One warning for "healthPercentage", although it was set twice, and one for the unknown hash.
    // The count is taken before GetFloat below, so it covers the setters alone.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Animator on \"Body\": no parameter \"healthPercentage\""));
    EXPECT_EQ(animator->GetFloat("healthPercentage"), 0.f);
}

TEST_F(AnimatorFixture, PlaysInTheAnimationPhaseOnTopOfTheRestPose) {
    // Updates see last frame's pose, LateUpdate this frame's.
    struct Probe : Component {
        std::function<void()> update, lateUpdate;
        void Update() override { update(); }
        void LateUpdate() override { lateUpdate(); }
    };
    auto* probe = body->AddComponent<Probe>();
    glm::quat seenInUpdate{}, seenInLate{};
    // Both callbacks must be set before the first step, since calling an empty std::function
    // throws. They capture locals by reference, so the world must not be stepped once this body
    // has returned.
    probe->update = [&] { seenInUpdate = spine->localRotation(); };
    probe->lateUpdate = [&] { seenInLate = spine->localRotation(); };
    animator->SetFloat("health", 0.f);  // Idle plays "hurt": Spine 40 about x
    world.Step(kFrame);
    EXPECT_TRUE(SameRotation(seenInUpdate, spineRest)) << "not animated before the animation phase";
    EXPECT_TRUE(SameRotation(seenInLate, spineRest * Euler(40, 0, 0), 1e-2f));
    // The rest position stays, and bones no playing clip names are left alone.
    EXPECT_TRUE(VecNear(spine->localPosition(), {0, 0.2f, 0}));
    EXPECT_TRUE(SameRotation(hips->localRotation(), IdentityRotation()));
    // The pose puts the head where the bowed spine carries it: forward and down.
    EXPECT_GT(head->position().z, 0.25f);
}

TEST_F(AnimatorFixture, CrossfadeBlendsTheTwoPoses) {
    Frames(2);
    animator->SetBool("run", true);  // Idle (spine 0) -> Run (spine 20) over 0.2 s
    Frames(6);                       // 6 frames into the fade: weight 0.5
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->nextStateName(), "Run");
    EXPECT_NEAR(animator->transitionWeight(), 0.5f, 1e-3f);
    EXPECT_TRUE(SameRotation(Offset(*spine, spineRest), Euler(10, 0, 0), 0.1f));
    // 13 frames since the parameter was set, one more than the 12 that the 0.2 s fade needs.
    Frames(7);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_TRUE(SameRotation(Offset(*spine, spineRest), Euler(20, 0, 0), 1e-2f));
}

TEST_F(AnimatorFixture, BonesOfTheClipFadingOutReturnToRest) {
    animator->SetTrigger("hit");  // Hit keys only the head
    // 0.2 s: the 0.1 s fade into Hit is over, and the 0.5 s clip is still running.
    Frames(12);
    ASSERT_TRUE(animator->IsInState("Hit"));
    EXPECT_TRUE(SameRotation(head->localRotation(), Euler(-30, 0, 0), 1e-2f));
    // 52 frames in all, or 0.87 s. Hit reaches its exit time at 0.5 s and the fade to Idle takes
    // another 0.1 s, so there is room to spare.
    Frames(40);  // the one-shot ends and fades back to Idle, which keys only the spine
    ASSERT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(SameRotation(head->localRotation(), IdentityRotation(), 1e-2f));
}

TEST_F(AnimatorFixture, InterruptedCrossfadeStartsFromThePoseShown) {
    animator->SetBool("run", true);
    // 7 of the fade's 12 frames give a weight of 0.58, so the spine is at about 11.7 degrees.
    Frames(7);  // spine about halfway between 0 and 20
    const glm::quat shown = spine->localRotation();
    animator->SetTrigger("hit");
    world.Step(kFrame);  // one frame of 0.1 s from the frozen pose towards Hit (spine at rest)
    ASSERT_EQ(animator->nextStateName(), "Hit");
    // The new fade has run for one of its 6 frames, so the weight is 1/6 and the spine goes from
    // about 11.7 to 9.7 degrees. A blend that jumped back to Idle or on to Run would miss this.
    const glm::quat expected = Slerp(shown, spineRest, kFrame / 0.1f);
    EXPECT_TRUE(SameRotation(spine->localRotation(), expected, 0.05f));
}

TEST_F(AnimatorFixture, ClipOverrideSwapsTheDanceForAnother) {
    // Health is still at its default of 1, which meets the second condition of the move to Dance,
    // health above 0.45.
    animator->SetBool("win", true);
    Frames(2);
    ASSERT_TRUE(animator->IsInState("Dance"));
    EXPECT_TRUE(SameRotation(rightArm->localRotation(), Euler(-170, 0, 0), 1e-2f));

    // The key is the clip's name, "dance", not the state "Dance". The map entry must exist:
    // operator[] would add a null clip for a misspelt name, and null is what removes an override
    // below.
    animator->SetClipOverride("dance", clips.clips["otherDance"]);
    Frames(1);
    EXPECT_TRUE(SameRotation(leftArm->localRotation(), Euler(-170, 0, 0), 1e-2f));
    EXPECT_TRUE(SameRotation(rightArm->localRotation(), IdentityRotation(), 1e-2f))
        << "the original is not played";

    animator->SetClipOverride("dance", nullptr);
    Frames(1);
    EXPECT_TRUE(SameRotation(rightArm->localRotation(), Euler(-170, 0, 0), 1e-2f));
    EXPECT_TRUE(SameRotation(leftArm->localRotation(), IdentityRotation(), 1e-2f));
}

TEST_F(AnimatorFixture, RebindRestoresTheRestPoseTheDefaultStateAndParameters) {
    // Zero health keeps the win parameter from leading to Dance, so Run is the one way out of
    // Idle.
    animator->SetFloat("health", 0.f);
    animator->SetBool("win", true);
    animator->SetBool("run", true);
    Frames(20);
    ASSERT_TRUE(animator->IsInState("Run"));
    animator->Rebind();
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(animator->GetFloat("health"), 1.f);
    EXPECT_FALSE(animator->GetBool("run"));
    // Read without a step in between, so Rebind itself must put the spine back from the 20 degrees
    // Run held it at.
    EXPECT_TRUE(SameRotation(spine->localRotation(), spineRest));
    EXPECT_FLOAT_EQ(animator->currentNormalizedTime(), 0.f);

    // Bones are found again: a replaced bone object is driven from then on.
    world.DestroyImmediate(&head->gameObject());
    Transform* newHead = Bone("Head", *spine, {0, 0.6f, 0});
    animator->Rebind();
    animator->SetTrigger("hit");
    Frames(12);
    EXPECT_TRUE(SameRotation(newHead->localRotation(), Euler(-30, 0, 0), 1e-2f));
}

TEST_F(AnimatorFixture, SpeedScalesPlaybackAndZeroFreezes) {
    animator->SetTrigger("hit");
    animator->speed = 0.f;
    // Half a second of frames adds no animation time. The trigger still starts the move to Hit,
    // but its weight stays at 0.
    Frames(30);
    EXPECT_TRUE(animator->IsInTransition()) << "a frozen animator does not finish its fade";
    EXPECT_FLOAT_EQ(animator->transitionWeight(), 0.f);
    animator->speed = 2.f;
    Frames(14);  // 0.47 s of clip time: Hit (0.5 s) still plays
    EXPECT_TRUE(animator->IsInState("Hit"));
    EXPECT_FALSE(animator->IsInTransition());
    // 24 frames at double speed are 0.8 s of animation time, past the 0.5 s clip and the 0.1 s
    // fade back to Idle.
    Frames(10);  // 0.4 s of frames in all, twice the clip's length at double speed
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorFixture, DisabledAnimatorLeavesTheBonesAlone) {
    animator->SetFloat("health", 0.f);
    animator->SetEnabled(false);
    Frames(3);
    EXPECT_TRUE(SameRotation(spine->localRotation(), spineRest));
    animator->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(SameRotation(spine->localRotation(), spineRest * Euler(40, 0, 0), 1e-2f));
}

TEST_F(AnimatorFixture, PlayAndCrossFadeByStateName) {
    animator->Play("Dance");
    EXPECT_TRUE(animator->IsInState("Dance"));
    // While a crossfade runs, the state being left stays the current one and the target is the
    // next one, so Dance is still reported below.
    animator->CrossFade("Run", 0.5f);
    EXPECT_EQ(animator->nextStateName(), "Run");
    LogCapture log;
    animator->Play("Fly");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state named \"Fly\""));
    // A failed Play leaves the current state as it was.
    EXPECT_TRUE(animator->IsInState("Dance"));
}

TEST_F(AnimatorFixture, ReplacingTheControllerStartsOver) {
    animator->SetBool("run", true);
    Frames(20);
    ASSERT_TRUE(animator->IsInState("Run"));
    std::vector<std::string> errors;
    animator->controller = AnimatorController::Parse(
        R"({"parameters": {"open": "trigger"}, "states": [{"name": "Shut", "clip": "idle"}, {"name": "Open", "clip": "dance"}],
            "transitions": [{"from": "Shut", "to": "Open", "when": [["open"]]}]})",
        "door", "door", clips.resolver(), errors);
    ASSERT_TRUE(animator->controller) << errors.front();
    // Asked straight after the assignment, with no step, so the animator must notice the new
    // controller on the query itself. It starts in Shut, the state listed first.
    EXPECT_TRUE(animator->IsInState("Shut"));
    EXPECT_TRUE(animator->HasParameter("open"));
    EXPECT_FALSE(animator->HasParameter("run"));
}

}  // namespace
}  // namespace duel
