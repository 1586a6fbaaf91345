/*
 * Drives tweens through a real World and checks what kill, complete, pause, restart, looping and
 * stale handles do to the value, the handle and the callbacks. Linear() ties a tween to the
 * fixture's x and notes its callbacks in j; a test then steps frames, acts on the handle and
 * compares x with the order of the notes. Time moves on when a test calls Frames() or
 * world.Step(), so expected values follow from frame count times step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/tween/TweenFixture.h"

namespace duel {
namespace {

using test::Journal;
using test::kFrame;
using test::TweenTest;

class Control : public TweenTest {
  protected:
    float x = 0.f;
    Journal j;
    // 0 -> 1 over 1 s, linear, with every callback noted.
    Tween Linear(float duration = 1.f) {
        // The getter, setter and notes hold pointers into this fixture, so x and j must stay in
        // place while the tween can still call them.
        return tweens.To<float>([this] { return x; }, [this](float v) { x = v; }, 1.f, duration)
            .SetEase(Ease::Linear)
            .OnStart(j.Note("start"))
            .OnStepComplete(j.Note("step"))
            .OnComplete(j.Note("complete"))
            .OnKill(j.Note("kill"));
    }
};

TEST_F(Control, KillWithoutCompletingLeavesTheValueWhereItIs) {
    Tween t = Linear();
    // Two frames of 0.25 s reach x = 0.5; the four frames after the kill would finish the tween if
    // it still ran.
    Frames(2, 0.25f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"start", "kill"}));
}

TEST_F(Control, KillWithCompleteJumpsToTheEndFirst) {
    Tween t = Linear();
    Frames(1, 0.25f);
    // Kill(true) ends the loop and the tween before killing it, hence "step" and "complete" ahead
    // of "kill".
    t.Kill(true);
    EXPECT_EQ(x, 1.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(j.entries, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

// One frame is 1/60 s of a 5 s delay, so the tween has not started. Complete() must still run
// OnStart first, or callers that set things up there would see a completion without a start.
TEST_F(Control, CompleteBeforeTheDelayEndsStillStartsAndFinishes) {
    Tween t = Linear().SetDelay(5.f);
    Frames(1);
    t.Complete();
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(Control, PauseHoldsAndPlayResumes) {
    Tween t = Linear();
    Frames(1, 0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // These four frames last a full second, enough to finish the tween if the pause let time
    // through.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.Play();
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(Control, RestartJumpsBackToTheStartAndPlaysAgain) {
    x = 0.5f;
    Tween t = Linear(2.f);  // 0.5 -> 1
    // 0.5 s of 2 s is a quarter of the way from 0.5 to 1: 0.5 + 0.25 * 0.5 = 0.625.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.625f);
    x = 0.9f;  // someone else writes: Restart goes back to the start the tween read
    t.Restart();
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(t.Elapsed(), 0.f);
    // 0.25 s of 2 s is an eighth: 0.5 + 0.5 / 8 = 0.5625. Had Restart read x again, the run would
    // have begun at 0.9. OnStart fires for the second run too.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.5625f);
    EXPECT_EQ(j.Count("start"), 2);
}

// The reward multiplier's shape: an int tween, speed-based, linear, made paused
// and kept after it completes so that it can be restarted.
TEST_F(Control, AKeptSpeedBasedIntTweenStepsDownAndRestarts) {
    int multiplier = 10;
    Tween t = tweens.To<int>([&] { return multiplier; }, [&](int v) { multiplier = v; }, 3, 1.f)
                  .SetEase(Ease::Linear)
                  .SetSpeedBased()
                  .SetAutoKill(false);
    t.Pause();
    // 2.5 s pass while paused; none of it may count towards the 7 s the tween needs from 10 to 3.
    Frames(10, 0.25f);
    EXPECT_EQ(multiplier, 10);
    t.Play();
    Frames(8, 0.25f);  // 2 s at one unit per second
    EXPECT_EQ(multiplier, 8);
    EXPECT_FLOAT_EQ(t.Duration(), 7.f);
    Frames(21, 0.25f);  // 7.25 s in all
    EXPECT_EQ(multiplier, 3);
    // With auto-kill off, a finished tween is active and complete but not playing. It stays
    // restartable until the explicit Kill() below.
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_EQ(multiplier, 10);
    Frames(4, 0.25f);
    EXPECT_EQ(multiplier, 9);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

struct LoopCase {
    const char* name;
    LoopType type;
    // Compared exactly, which works because 0.125 s steps give blends that are multiples of 0.25.
    // Twelve frames cover the three loops; the thirteenth value shows that x stays put afterwards.
    std::vector<float> values;  // after each frame of 0.125 s, 0 -> 1 over 0.5 s, 3 loops
};

// Control is already a gtest fixture, so only the parameter interface is added here; TestWithParam
// would bring in a second Test base.
class Loops : public Control, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, ValuesFollowTheLoopType) {
    Tween t = Linear(0.5f).SetLoops(3, GetParam().type);
    std::vector<float> seen;
    for (std::size_t i = 0; i < GetParam().values.size(); ++i) {
        Frames(1, 0.125f);
        seen.push_back(x);
    }
    EXPECT_EQ(seen, GetParam().values);
    EXPECT_EQ(j.Count("step"), 3);
    EXPECT_EQ(j.Count("complete"), 1);
    EXPECT_EQ(j.Count("start"), 1);
    EXPECT_FALSE(t.IsActive());
}

// A frame that lands on a loop's end shows that end, not the next loop's start: Restart gives 1 in
// frame 4 and 0.25 in frame 5. Yoyo runs its second loop backwards, reaching 0 in frame 8.
INSTANTIATE_TEST_SUITE_P(Types, Loops,
                         ::testing::Values(LoopCase{"Restart",
                                                    LoopType::Restart,
                                                    {0.25f, 0.5f, 0.75f, 1.f, 0.25f, 0.5f, 0.75f,
                                                     1.f, 0.25f, 0.5f, 0.75f, 1.f, 1.f}},
                                           LoopCase{"Yoyo",
                                                    LoopType::Yoyo,
                                                    {0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f,
                                                     0.f, 0.25f, 0.5f, 0.75f, 1.f, 1.f}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Control, OneLongFrameCompletesEveryLoopItJumpsOver) {
    Linear(0.1f).SetLoops(3, LoopType::Yoyo);
    // 0.33 s is past all three loops of 0.1 s. Each loop still reports its step, and the third, a
    // forward one, leaves x at 1.
    Frames(1, 0.33f);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(j.entries,
              (std::vector<std::string>{"start", "step", "step", "step", "complete", "kill"}));
}

TEST_F(Control, EndlessLoopsRunUntilCompletedAtTheEndOfTheLoop) {
    Tween t = Linear(0.5f).SetLoops(-1, LoopType::Yoyo);
    Frames(40, 0.125f);  // 10 loops
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 10);
    Frames(1, 0.125f);
    // Without a last loop to jump to, Complete() finishes the current one. Odd loops run forward
    // under Yoyo, so x ends at 1; in an even loop the end would be 0.
    t.Complete();  // in loop 11, a forward one: ends at its end
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(j.Count("complete"), 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Control, ElapsedCountsPlayedTimeWithinAndOverLoops) {
    Tween t = Linear(0.5f).SetLoops(2).SetDelay(0.25f);
    // These two frames use up exactly the 0.25 s delay, which does not count as elapsed. The next
    // five play 0.625 s: one loop of 0.5 s and 0.125 s of the second, which is what Elapsed(false)
    // gives.
    Frames(2, 0.125f);
    EXPECT_EQ(t.Elapsed(), 0.f);
    Frames(5, 0.125f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.625f);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.125f);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
    EXPECT_FLOAT_EQ(t.Duration(), 1.f);
}

TEST_F(Control, CallbacksMayReplaceThemselvesKillTheirTweenAndMakeNewOnes) {
    int first = 0;
    int second = 0;
    int made = 0;
    Tween t = Linear();
    // Frame 1 runs the first callback, which installs the second; frames 2 and 3 run that one. The
    // replacement must not disturb the callback still executing.
    t.OnUpdate([&] {
        ++first;
        t.OnUpdate([&] { ++second; });  // replaces the callback that is running
    });
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    t.OnUpdate([&] {
        // Killing from inside the tween's own update ends it without "complete", and the call made
        // right after the kill still gets its turn within these frames.
        t.Kill();
        tweens.DelayedCall(0.f, [&] { ++made; });
    });
    Frames(3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"start", "kill"}));
}

TEST_F(Control, StaleHandlesDoNothing) {
    // A default-made handle refers to no tween: setters still chain, and queries answer false or
    // 0.
    Tween none;
    none.SetEase(Ease::InBack).SetDelay(1.f).OnComplete([] {});
    none.Kill(true);
    none.Restart();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Elapsed(), 0.f);

    Tween old = Linear();
    old.Kill();
    Frames(1);  // the slot is freed and can be reused
    float y = 0.f;
    Tween fresh = tweens.To<float>([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f);
    old.Pause();
    old.Kill(true);
    // If old could reach a tween that took over its slot, Complete() on fresh below would run this
    // callback and fail the test.
    old.SetLoops(5).OnComplete([] { ADD_FAILURE() << "a stale handle reached a live tween"; });
    EXPECT_TRUE(fresh.IsPlaying());
    fresh.Complete();
    EXPECT_EQ(y, 1.f);
    EXPECT_FALSE(old.IsActive());
}

// A plain TEST with its own World, because the handles and the counter must be declared outside
// the block to be used after the World is destroyed.
TEST(TweenHandles, OutliveTheirWorldHarmlessly) {
    Tween kept;
    Sequence seq;
    int calls = 0;
    {
        World world;
        auto& tweens = world.Get<TweenManager>();
        kept = tweens.DelayedCall(1.f, [&] { ++calls; }).OnKill([&] { ++calls; });
        seq = tweens.CreateSequence();
        world.Step(kFrame);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Kill(true);
    seq.AppendCallback([&] { ++calls; }).Append(kept);
    EXPECT_EQ(calls, 0);  // no callback runs when the World goes
}

TEST_F(Control, DelayedCallsRunOnGameOrRealTime) {
    world.time().SetTimeScale(0.5f);
    int gameFrame = 0;
    int realFrame = 0;
    int frame = 0;
    tweens.DelayedCall(0.21f, [&] { gameFrame = frame; });
    tweens.DelayedCall(
        0.21f, [&] { realFrame = frame; }, true);
    // The callbacks read frame by reference, so the loop must advance that outer variable for them
    // to record the frame they ran in. A result of 0 would mean a call never ran.
    for (frame = 1; frame <= 40; ++frame) world.Step(kFrame);
    EXPECT_EQ(realFrame, 13);  // 13 / 60 s is the first frame past 0.21 s
    EXPECT_EQ(gameFrame, 26);  // at half speed 0.21 s of game time take 0.42 s
}

TEST_F(Control, KillingADelayedCallSkipsItsCallButNotOnKill) {
    Tween call = tweens.DelayedCall(0.1f, j.Note("call")).OnKill(j.Note("kill"));
    // Two frames are about 0.033 s, short of the 0.1 s delay; the ten frames after the kill run
    // well past it, so "call" would show up if it were still due.
    Frames(2);
    call.Kill();
    Frames(10);
    EXPECT_EQ(j.entries, std::vector<std::string>{"kill"});

    // Left alone, a delayed call runs and is then killed by itself, so its OnKill comes second.
    tweens.DelayedCall(0.1f, j.Note("call2")).OnKill(j.Note("kill2"));
    Frames(10);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"kill", "call2", "kill2"}));
}

}  // namespace
}  // namespace duel
