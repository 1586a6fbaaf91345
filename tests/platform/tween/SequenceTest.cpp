/*
 * Plays sequences in a stepped world and compares the journal of callbacks, each noted with its
 * frame number, against the timeline worked out by hand. Tweens built by the fixture write one
 * shared float with linear easing, so its value tells directly how far a sequence has played. The
 * tests cover placement on the timeline, callback order inside a long frame, loops, nesting,
 * control from within a callback, refused additions and real-time play. Time moves when a test
 * calls Run, so building a sequence and playing it are separate steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/base/Log.h"
#include "tests/platform/tween/TweenFixture.h"

namespace duel {
namespace {

using test::Journal;
using test::kFrame;
using test::TweenTest;

class Sequences : public TweenTest {
  protected:
    float v = 0.f;
    // The start value is read from v when the tween begins to play, not when it is built. That
    // lets two of them be chained: one to 1 followed by one to 2 gives 1.5 half way through the
    // second.
    Tween Value(float end, float duration) {
        return tweens.To<float>([this] { return v; }, [this](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Notes "name@frame" into the journal.
    int frame = 0;
    Journal j;
    // The name is copied because the callback runs long after this call, while frame is read when
    // it fires.
    std::function<void()> At(const std::string& name) {
        return [this, name] { j.entries.push_back(name + "@" + std::to_string(frame)); };
    }
    void Run(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so callbacks fired inside Step carry the number of the
            // frame being played, starting at 1.
            ++frame;
            world.Step(dt);
        }
    }
};

TEST_F(Sequences, InsertedAndAppendedCallbacksFireOnceWhenThePlayHeadPassesThem) {
    float valueAtMiddle = -1.f;
    Sequence seq = tweens.CreateSequence();
    // Neither 0.51 nor 0.99 is a multiple of 1/60, so rounding in the summed frame times cannot
    // move a callback to a neighbouring frame.
    seq.Append(Value(1.f, 0.99f))
        .InsertCallback(0.51f,
                        [&] {
                            valueAtMiddle = v;
                            At("middle")();
                        })
        .AppendCallback(At("end"))
        .InsertCallback(0.f, At("zero"))
        .OnComplete(At("complete"));
    Run(120);
    // 0.51 s is first reached in frame 31 (30 / 60 < 0.51 <= 31 / 60), 0.99 s in frame 60.
    EXPECT_EQ(j.entries,
              (std::vector<std::string>{"zero@1", "middle@31", "end@60", "complete@60"}));
    // The nested tween was brought to the callback's time before it fired.
    EXPECT_NEAR(valueAtMiddle, 0.51f / 0.99f, 1e-5f);
    EXPECT_EQ(v, 1.f);
}

TEST_F(Sequences, AFrameThatJumpsOverSeveralCallbacksFiresEachInOrderAtItsOwnTime) {
    std::vector<float> seen;
    auto note = [&](const std::string& name) {
        return [&, name] {
            seen.push_back(v);
            At(name)();
        };
    };
    Sequence seq = tweens.CreateSequence();
    // The callbacks are inserted out of time order; they must fire by their position on the
    // timeline, not by the order of these calls.
    seq.Insert(0.f, Value(1.f, 0.4f))
        .InsertCallback(0.25f, note("c"))
        .InsertCallback(0.05f, note("a"))
        .InsertCallback(0.15f, note("b"))
        .InsertCallback(0.35f, note("d"));
    // One step of 0.3 s passes 0.05, 0.15 and 0.25 but not 0.35. Each callback sees v at its own
    // time, such as 0.05 / 0.4 = 0.125, and v then goes on to 0.3 / 0.4 = 0.75.
    Run(1, 0.3f);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.125f, 1e-5f);
    EXPECT_NEAR(seen[1], 0.375f, 1e-5f);
    EXPECT_NEAR(seen[2], 0.625f, 1e-5f);
    EXPECT_NEAR(v, 0.75f, 1e-5f);
    // From 0.3 s, d at 0.35 is three frames of 1/60 away, hence frame 4; the sequence ends at 0.4,
    // within these ten frames.
    Run(10);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a@1", "b@1", "c@1", "d@4"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    std::map<std::string, std::pair<int, int>> span;  // first and last frame of each
    auto track = [&](Tween t, const std::string& name) {
        return t.OnStart([&, name] { span[name].first = frame; }).OnComplete([&, name] {
            span[name].second = frame;
        });
    };
    float unused = 0.f;
    auto make = [&](float duration) {
        return tweens.To<float>([&] { return unused; }, [&](float x) { unused = x; }, 1.f,
                                duration);
    };
    Sequence seq = tweens.CreateSequence();
    seq.Append(track(make(0.5f), "A"))   // [0, 0.5]
        .Join(track(make(0.25f), "B"))   // [0, 0.25]
        .AppendInterval(0.25f)           // [0.5, 0.75] empty
        .Append(track(make(0.5f), "C"))  // [0.75, 1.25]
        .Insert(0.125f,
                track(make(0.125f).SetDelay(0.125f), "D"))  // its delay shifts it: [0.25, 0.375]
        .PrependInterval(0.25f)                             // all 0.25 later
        .OnComplete(At("seq"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    // With the prepended 0.25 s, A covers [0.25, 0.75], so frames 2 to 6, and C covers [1.0, 1.5],
    // so frames 8 to 12. A start that falls exactly on a frame's end counts in that frame. Steps
    // of 0.125 add up without rounding, so these boundaries are exact.
    Run(16, 0.125f);  // frame n ends at n / 8 s
    EXPECT_EQ(span["A"], std::make_pair(2, 6));
    EXPECT_EQ(span["B"], std::make_pair(2, 4));
    EXPECT_EQ(span["D"], std::make_pair(4, 5));
    EXPECT_EQ(span["C"], std::make_pair(8, 12));
    EXPECT_EQ(j.entries, std::vector<std::string>{"seq@12"});
}

TEST_F(Sequences, RestartLoopsReplayTheTimelineFromItsStart) {
    Sequence seq = tweens.CreateSequence();
    Tween nested = Value(1.f, 0.5f).OnStart(At("nested"));
    seq.Append(nested)
        .InsertCallback(0.f, At("zero"))
        .AppendCallback(At("end"))
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete(At("step"));
    // Five frames are 0.625 s, which is 0.125 s into the second loop: 0.125 / 0.5 = 0.25.
    Run(5, 0.125f);
    EXPECT_FLOAT_EQ(v, 0.25f);  // the second loop starts from the start value again
    // A loop ends exactly on frame 4, yet the next loop's callback at 0 waits for frame 5, when
    // time moves into that loop.
    Run(10, 0.125f);
    // Nested tweens are brought to a callback's time before it fires: "nested" first.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"nested@1", "zero@1", "end@4", "step@4",
                                                   "nested@5", "zero@5", "end@8", "step@8",
                                                   "nested@9", "zero@9", "end@12", "step@12"}));
    EXPECT_EQ(v, 1.f);
}

TEST_F(Sequences, YoyoLoopsRunBackAndFireCallbacksOnTheWayBack) {
    Sequence seq = tweens.CreateSequence();
    seq.Append(Value(1.f, 1.f)).InsertCallback(0.25f, At("quarter")).SetLoops(2, LoopType::Yoyo);
    Run(4, 0.25f);
    EXPECT_EQ(v, 1.f);
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.75f);
    // On the way back the play head meets 0.25 again after 1.75 s, which is frame 7.
    Run(3, 0.25f);
    EXPECT_EQ(v, 0.f);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"quarter@1", "quarter@7"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, NestedSequencesAreDrivenByTheirParent) {
    Sequence inner = tweens.CreateSequence();
    inner.Append(Value(2.f, 0.5f)).InsertCallback(0.25f, At("inner"));
    Sequence outer = tweens.CreateSequence();
    outer.Append(Value(1.f, 0.5f)).Append(inner).AppendCallback(At("outer"));
    EXPECT_TRUE(inner.IsNested());
    // The inner sequence starts at 0.5 s of the outer one, so its callback at 0.25 fires at 0.75
    // s, in frame 3.
    Run(3, 0.25f);
    EXPECT_FLOAT_EQ(v, 1.5f);  // the inner tween, half way from 1 to 2
    Run(1, 0.25f);
    EXPECT_EQ(v, 2.f);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"inner@3", "outer@4"}));
}

TEST_F(Sequences, NestedTweensObeyTheirSequenceAndDieWithIt) {
    Tween nested = Value(1.f, 1.f).OnKill(At("nested killed"));
    Sequence seq = tweens.CreateSequence();
    seq.Append(nested).OnKill(At("seq killed"));
    // None of these calls takes effect on a tween inside a sequence. Had the delay counted, v
    // would still be 0 after 0.5 s instead of 0.5.
    nested.Kill();
    nested.Pause();
    nested.SetDelay(3.f).SetLoops(4);
    Run(2, 0.25f);
    EXPECT_TRUE(nested.IsActive());
    EXPECT_TRUE(nested.IsPlaying());
    EXPECT_FLOAT_EQ(v, 0.5f);
    seq.Pause();
    EXPECT_FALSE(nested.IsPlaying());
    seq.Kill();
    EXPECT_FALSE(nested.IsActive());
    // The nested tween's callback comes before that of the sequence, and both run inside Kill,
    // without another frame.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"nested killed@2", "seq killed@2"}));
}

TEST_F(Sequences, ACallbackMayCompleteOrRestartItsOwnSequence) {
    Sequence done = tweens.CreateSequence();
    done.Insert(0.f, Value(1.f, 0.4f))
        .InsertCallback(0.1f,
                        [&] {
                            At("a")();
                            done.Complete();  // plays the rest at once: b and c fire once, in order
                        })
        .InsertCallback(0.2f, At("b"))
        .InsertCallback(0.3f, At("c"));
    // The step reaches 0.125 s, past a alone; b and c can come in this frame only through
    // Complete.
    Run(1, 0.125f);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
    EXPECT_EQ(v, 1.f);
    EXPECT_FALSE(done.IsActive());

    j.entries.clear();
    bool restarted = false;
    Sequence again = tweens.CreateSequence();
    again.InsertCallback(0.1f, At("x"))
        .InsertCallback(0.2f,
                        [&] {
                            At("y")();
                            // exchange returns the old flag, so just the first pass restarts;
                            // without it, each replay would restart again at y and z would not be
                            // reached.
                            if (!std::exchange(restarted, true)) again.Restart();
                        })
        .InsertCallback(0.3f, At("z"));
    // Frame numbers go on from the first part. Frame 2 plays to 0.25 s, passing x and y; after the
    // restart frame 3 covers the same 0.25 s, and frame 4 reaches z.
    Run(2, 0.25f);  // the restart in frame 2 plays again from frame 3
    EXPECT_EQ(j.entries, (std::vector<std::string>{"x@2", "y@2", "x@3", "y@3"}));
    Run(1, 0.25f);
    EXPECT_EQ(j.entries.back(), "z@4");
}

TEST_F(Sequences, RefusesTweensThatCannotJoin) {
    LogCapture log;
    Tween started = Value(1.f, 1.f);
    // One frame sets the tween playing by itself, which is what bars it from a sequence
    // afterwards.
    Run(1);
    Sequence seq = tweens.CreateSequence();
    seq.Append(started);  // already playing on its own
    seq.Append(seq);      // itself
    Tween once = Value(1.f, 1.f);
    Sequence other = tweens.CreateSequence();
    other.Append(once);
    seq.Append(once);  // already in a sequence
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_FALSE(started.IsNested());
    EXPECT_FLOAT_EQ(seq.Duration(), 0.f);

    Sequence playing = tweens.CreateSequence();
    playing.AppendInterval(1.f);
    Run(1);
    // A sequence that has begun to play takes no more parts: the tween and the callback add one
    // warning each, 3 + 2 = 5, and the duration stays 1.
    playing.Append(Value(2.f, 1.f)).AppendCallback([] {});
    EXPECT_EQ(log.Count(LogLevel::Warning), 5u);
    EXPECT_FLOAT_EQ(playing.Duration(), 1.f);
}

TEST_F(Sequences, ARealTimeSequencePlaysWhileGameTimeIsStopped) {
    world.time().SetTimeScale(0.f);
    Sequence seq = tweens.CreateSequence();
    seq.AppendInterval(0.1f).AppendCallback(At("real")).SetRealTime();
    Sequence game = tweens.CreateSequence();
    game.AppendInterval(0.1f).AppendCallback(At("game"));
    // 0.1 s is six frames of 1/60. The game-time sequence gains nothing at scale 0, but it still
    // counts as playing, not as paused.
    Run(10);
    EXPECT_EQ(j.entries, std::vector<std::string>{"real@6"});
    EXPECT_TRUE(game.IsPlaying());
}

}  // namespace
}  // namespace duel
