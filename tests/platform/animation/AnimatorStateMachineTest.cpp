/*
 * Steps an AnimatorStateMachine frame by frame through a small locomotion controller and checks
 * which state plays, which one fades in and with what weight. Parameters are set between steps and
 * take effect in the next Step, which both fires a transition and advances its fade by that same
 * frame. Triggers stay set until a transition uses them up. The clips to mix are asked for
 * separately, from a state, the overrides and the current parameters.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimatorStateMachine.h"
#include "tests/platform/animation/TestClips.h"

namespace duel {
namespace {

// The tests count in these frames: a fade of 0.2 s takes 12 of them, a clip of 0.5 s takes 30.
constexpr float kFrame = 1.f / 60.f;

class StateMachine : public ::testing::Test {
  protected:
    void SetUp() override {
        controller = test::Locomotion(clips);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // controller without checking it.
        ASSERT_TRUE(controller);
        machine.Reset(controller);
    }
    int Param(const char* name) const { return controller->FindParameter(name); }
    // A negative index stands for no state and gives an empty name, so Next() can be compared even
    // when nothing is fading in. The check also has to come before the cast, which would turn -1
    // into a huge index.
    std::string State(int index) const {
        return index < 0 ? "" : controller->states()[static_cast<std::size_t>(index)].name;
    }
    std::string Current() const { return State(machine.current().state); }
    std::string Next() const { return State(machine.next().state); }
    void Run(float seconds) {
        // The small margin absorbs the rounding of the summed time: 0.1 s has to be 6 steps, and a
        // sum of 0.0999999 would otherwise add a seventh. The result of Step is dropped, so tests
        // that need it call Step themselves.
        for (float t = 0.f; t < seconds - 1e-6f; t += kFrame) machine.Step(kFrame, overrides);
    }

    test::TestClips clips;
    AnimatorControllerPtr controller;
    AnimatorStateMachine machine;
    // Stays empty except in the test on overrides, so the controller's own clips play.
    ClipOverrides overrides;
};

TEST_F(StateMachine, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(machine.inTransition());
    EXPECT_FLOAT_EQ(machine.GetFloat(Param("health")), 1.f);
    EXPECT_FALSE(machine.GetBool(Param("run")));
    EXPECT_FALSE(machine.GetBool(Param("hit")));
    // Out-of-range parameters read as zero and take no writes.
    machine.SetFloat(99, 3.f);
    EXPECT_EQ(machine.GetFloat(99), 0.f);
}

// Triggers are set and read like bools; the difference is that firing a transition clears them.
TEST_F(StateMachine, TriggerIsConsumedByTheTransitionItFires) {
    machine.SetBool(Param("hit"), true);
    machine.Step(kFrame, overrides);
    EXPECT_EQ(Next(), "Hit");
    EXPECT_FALSE(machine.GetBool(Param("hit"))) << "the transition used the trigger up";

    // The one-shot plays out, fades back, and the spent trigger does not bring it back.
    Run(1.0f);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(machine.inTransition());
    Run(1.0f);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(StateMachine, UnusedTriggerWaitsUntilATransitionTakesIt) {
    machine.SetBool(Param("hit"), true);
    machine.Step(kFrame, overrides);
    // Longer than the 0.1 s fade into Hit but well short of the end of its 0.5 s clip.
    Run(0.15f);  // in Hit now, crossfade done
    ASSERT_EQ(Current(), "Hit");
    // "flinch" leads to Hit too, but may not restart it: it stays set meanwhile.
    machine.SetBool(Param("flinch"), true);
    machine.Step(kFrame, overrides);
    EXPECT_TRUE(machine.GetBool(Param("flinch")));
    EXPECT_EQ(Current(), "Hit");
    // The limit of 60 frames lets a machine that never leaves Hit fail at the assertion below
    // instead of looping forever.
    for (int i = 0; i < 60 && Next() != "Idle"; ++i) machine.Step(kFrame, overrides);
    ASSERT_EQ(Next(), "Idle") << "Hit ended and fades out";
    machine.Step(kFrame, overrides);
    EXPECT_EQ(Next(), "Hit") << "the waiting trigger fires once Hit is being left";
    EXPECT_FALSE(machine.GetBool(Param("flinch")));
}

TEST_F(StateMachine, CrossfadeWeightGrowsOverTheTransitionDuration) {
    machine.SetBool(Param("run"), true);
    machine.Step(kFrame, overrides);  // fires and advances one frame of the 0.2 s fade
    ASSERT_TRUE(machine.inTransition());
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(Next(), "Run");
    // One frame of 12, about 0.083: the step that fires the transition already counts towards the
    // fade.
    EXPECT_NEAR(machine.transitionWeight(), kFrame / 0.2f, 1e-4f);
    Run(5 * kFrame);
    EXPECT_NEAR(machine.transitionWeight(), 6 * kFrame / 0.2f, 1e-4f);
    // Makes 13 frames in all. The fade ends with the twelfth, and the extra one keeps the check
    // clear of rounding at that edge.
    Run(7 * kFrame);
    EXPECT_FALSE(machine.inTransition());
    EXPECT_EQ(Current(), "Run");
    EXPECT_EQ(machine.transitionWeight(), 0.f);
    // The destination played from its start during the fade: 13 frames of a 0.5 s clip.
    EXPECT_NEAR(machine.current().normalizedTime, 13 * kFrame / 0.5f, 1e-4f);
}

// \"win\" is set once and not again before the second step, so the failed attempt must not have
// used it up.
TEST_F(StateMachine, ZeroDurationTransitionCutsAndConditionsMustAllHold) {
    const int win = Param("win");
    const int health = Param("health");
    machine.SetBool(win, true);
    machine.SetFloat(health, 0.45f);  // not above 0.45
    machine.Step(kFrame, overrides);
    EXPECT_EQ(Current(), "Idle");
    machine.SetFloat(health, 0.46f);
    machine.Step(kFrame, overrides);
    EXPECT_EQ(Current(), "Dance");
    // With no duration the change is complete within the step, so there is no frame in which both
    // states show.
    EXPECT_FALSE(machine.inTransition());
}

// The state to return to depends on the \"run\" parameter, which stays set during the hit.
struct ExitCase {
    const char* name;
    bool running;
    const char* after;
};

// StateMachine is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class OneShotExit : public StateMachine, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(OneShotExit, ReturnsToLocomotionWhenTheClipEnds) {
    machine.SetBool(Param("run"), GetParam().running);
    Run(0.5f);  // settle in Idle or Run
    machine.SetBool(Param("hit"), true);
    machine.Step(kFrame, overrides);
    // 27 frames after the first step make 28 of the clip's 30, just before its end; the 6 that
    // follow cross it.
    Run(0.45f);
    EXPECT_EQ(Current(), "Hit") << "still playing its 0.5 s clip";
    EXPECT_FALSE(machine.inTransition());
    Run(0.1f);
    EXPECT_EQ(Next(), GetParam().after) << "fades out after the clip's end";
    Run(0.2f);
    EXPECT_EQ(Current(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Locomotion, OneShotExit,
                         ::testing::Values(ExitCase{"Standing", false, "Idle"},
                                           ExitCase{"Running", true, "Run"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StateMachine, AnyStateTransitionCutsIntoACrossfadeFromASnapshot) {
    machine.SetBool(Param("run"), true);
    machine.Step(kFrame, overrides);
    ASSERT_TRUE(machine.inTransition());
    machine.SetBool(Param("hit"), true);
    // The fade from Idle to Run is cut halfway. Its mixed pose belongs to no single state, so the
    // return value asks the caller to keep that pose as the start of the new fade.
    EXPECT_TRUE(machine.Step(kFrame, overrides)) << "the caller must keep the pose it showed";
    EXPECT_TRUE(machine.fadingFromSnapshot());
    EXPECT_EQ(Current(), "Run") << "what was fading in";
    EXPECT_EQ(Next(), "Hit");
    // The new fade starts from zero with its own duration: one frame of six, about 0.167.
    EXPECT_NEAR(machine.transitionWeight(), kFrame / 0.1f, 1e-4f);
    Run(0.1f);
    EXPECT_FALSE(machine.inTransition());
    EXPECT_EQ(Current(), "Hit");
}

TEST_F(StateMachine, AnyStateRestartsItsTargetOnlyWhenAllowed) {
    machine.SetBool(Param("hit"), true);
    machine.Step(kFrame, overrides);
    Run(0.3f);
    ASSERT_EQ(Current(), "Hit");
    const float before = machine.current().normalizedTime;
    // After 19 frames Hit stands at about 0.63 of its clip. Being well past the start is what
    // makes the restart below recognisable.
    ASSERT_GT(before, 0.4f);
    machine.SetBool(Param("hit"), true);  // canTransitionToSelf: restarts
    machine.Step(kFrame, overrides);
    EXPECT_EQ(Next(), "Hit");
    EXPECT_NEAR(machine.next().normalizedTime, kFrame / 0.5f, 1e-4f);
}

TEST_F(StateMachine, BlendStateMixesClipsByItsFloat) {
    const int health = Param("health");
    std::array<AnimatorStateMachine::ClipWeight, 2> out;
    struct Case {
        float health;
        const char* first;
        float firstWeight;
        int count;
    };
    // Health runs from \"hurt\" at 0 to \"idle\" at 1, and values beyond are held at the ends. At
    // 0.25 the weights are 0.75 and 0.25. With a count of 1 only the first entry of `out` may be
    // read.
    for (const Case c :
         {Case{1.f, "idle", 1.f, 1}, Case{2.f, "idle", 1.f, 1}, Case{0.f, "hurt", 1.f, 1},
          Case{-1.f, "hurt", 1.f, 1}, Case{0.25f, "hurt", 0.75f, 2}}) {
        machine.SetFloat(health, c.health);
        ASSERT_EQ(machine.StateClips(machine.current(), overrides, out), c.count) << c.health;
        EXPECT_EQ(out[0].clip->name(), c.first) << c.health;
        EXPECT_FLOAT_EQ(out[0].weight, c.firstWeight) << c.health;
        if (c.count == 2) {
            EXPECT_EQ(out[1].clip->name(), "idle");
            EXPECT_FLOAT_EQ(out[1].weight, 0.25f);
        }
    }
    // The mixed clips play in step: 1 s of a blend of a 2 s and a 1 s clip at 3:1 is
    // 1 / 1.75 of a round, the same fraction of each clip.
    machine.Reset(controller);
    // Set after Reset, which starts again from the default parameters; the other way round the
    // blend would be lost.
    machine.SetFloat(health, 0.25f);
    Run(1.f);
    // The length of a round is the weighted mean of the clips: 0.75 * 2 + 0.25 * 1 = 1.75 s.
    EXPECT_NEAR(machine.current().normalizedTime, 1.f / 1.75f, 1e-3f);
    ASSERT_EQ(machine.StateClips(machine.current(), overrides, out), 2);
    EXPECT_NEAR(out[0].time / 2.f, out[1].time / 1.f, 1e-5f);
}

TEST_F(StateMachine, OverridesStandInForClipsByName) {
    // The key is the name of the clip in the controller, \"dance\", and not that of the state,
    // \"Dance\". The swap happens when the clips are asked for, so the controller itself stays as
    // it is.
    overrides["dance"] = clips.clips["otherDance"];
    machine.Play(controller->FindState("Dance"), 0.5f);
    std::array<AnimatorStateMachine::ClipWeight, 2> out;
    ASSERT_EQ(machine.StateClips(machine.current(), overrides, out), 1);
    EXPECT_EQ(out[0].clip->name(), "otherDance");
    EXPECT_FLOAT_EQ(out[0].time, 0.5f);
}

}  // namespace
}  // namespace duel
