/*
 * Drives routines through a fake frame loop and checks in which frame and which pass each kind of
 * wait resumes. The central test runs a probe that first moves to a chosen phase, stamps the loop,
 * performs one wait and stamps again; a table gives the two stamps expected for each pairing. The
 * other tests step the loop by hand to cover time scale, frames with no or several fixed steps,
 * how often predicates run, and resume order. Routines are started from an AtUpdate action, so
 * their first code runs inside Update of a known frame.
 */
#include "platform/time/RoutineScheduler.h"
#include "platform/time/RoutineWaits.h"

#include "tests/platform/time/FakeFrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace duel {
namespace {

using test::FakeFrameLoop;

// The phase in which the probe begins its wait, paired in the case table with the kind of wait it
// then performs. Both matter: EndOfFrame begun in Update ends in the same frame, while begun at
// the end of a frame it lasts until the end of the next.
enum class From { Update, AfterUpdate, EndOfFrame, FixedStep };
enum class What { Seconds, Realtime, Next, End, Fixed };

// These names go into the trace of a failing table row, nowhere else; the expected results are
// compared as loop stamps.
const char* Name(From f) {
    switch (f) {
        case From::Update:
            return "Update";
        case From::AfterUpdate:
            return "after-Update pass";
        case From::EndOfFrame:
            return "end of frame";
        case From::FixedStep:
            return "fixed step";
    }
    // Reached just for a value outside the enumerators, since each listed case returns.
    return "?";
}
const char* Name(What w) {
    switch (w) {
        case What::Seconds:
            return "WaitSeconds";
        case What::Realtime:
            return "WaitRealtime";
        case What::Next:
            return "NextFrame";
        case What::End:
            return "EndOfFrame";
        case What::Fixed:
            return "WaitFixedStep";
    }
    return "?";
}

// Started during Update of frame 1; first moves to the phase the wait is begun in.
Routine Probe(FakeFrameLoop& loop, From from, What what, double seconds, std::string& begun,
              std::string& resumed) {
    // Update needs no wait, as the routine is started there. The other cases use a wait to reach
    // their phase: NextFrame lands in the after-Update pass of frame 2, EndOfFrame stays in frame
    // 1, and WaitFixedStep lands in frame 2's fixed step.
    switch (from) {
        case From::Update:
            break;
        case From::AfterUpdate:
            co_await NextFrame();
            break;
        case From::EndOfFrame:
            co_await EndOfFrame();
            break;
        case From::FixedStep:
            co_await WaitFixedStep();
            break;
    }
    // Taken after the move, so a wrong phase shows up as a wrong begun stamp rather than as a
    // puzzling resume time.
    begun = loop.Stamp();
    switch (what) {
        case What::Seconds:
            co_await WaitSeconds(seconds);
            break;
        case What::Realtime:
            co_await WaitRealtime(seconds);
            break;
        case What::Next:
            co_await NextFrame();
            break;
        case What::End:
            co_await EndOfFrame();
            break;
        case What::Fixed:
            co_await WaitFixedStep();
            break;
    }
    resumed = loop.Stamp();
}

// Frames are 0.25 s of real and game time with one fixed step each; frame N's
// game time is 0.25 N.
TEST(RoutineTiming, EachWaitResumesInItsPass) {
    // A row's seconds matter to WaitSeconds and WaitRealtime alone; the other waits ignore them
    // and their rows hold 0. Stamps read "frame:phase".
    struct Case {
        From from;
        What what;
        double seconds;
        const char* begun;
        const char* resumed;
    };
    // Due time is the time of the frame the wait began in plus the seconds. From frame 1 (0.25 s),
    // 0.5 is due at 0.75, which is frame 3; 0.55 is due at 0.80, which frame 3 misses, so it
    // resumes in frame 4. Zero and negative waits still skip the rest of the current frame and
    // resume in the next one's pass.
    const Case cases[] = {
        {From::Update, What::Seconds, 0.5, "1:update", "3:after"},
        {From::Update, What::Seconds, 0.55, "1:update", "4:after"},
        {From::Update, What::Seconds, 0.0, "1:update", "2:after"},
        {From::Update, What::Seconds, -1.0, "1:update", "2:after"},
        {From::Update, What::Realtime, 0.5, "1:update", "3:after"},
        {From::Update, What::Realtime, 0.0, "1:update", "2:after"},
        {From::Update, What::Next, 0, "1:update", "2:after"},
        {From::Update, What::End, 0, "1:update", "1:end"},
        {From::Update, What::Fixed, 0, "1:update", "2:fixed"},

        {From::AfterUpdate, What::Seconds, 0.5, "2:after", "4:after"},
        {From::AfterUpdate, What::Seconds, 0.25, "2:after", "3:after"},
        {From::AfterUpdate, What::Seconds, 0.0, "2:after", "3:after"},
        {From::AfterUpdate, What::Realtime, 0.5, "2:after", "4:after"},
        {From::AfterUpdate, What::Next, 0, "2:after", "3:after"},
        {From::AfterUpdate, What::End, 0, "2:after", "2:end"},
        {From::AfterUpdate, What::Fixed, 0, "2:after", "3:fixed"},

        // The end of a frame still counts from that frame's time.
        {From::EndOfFrame, What::Seconds, 0.5, "1:end", "3:after"},
        {From::EndOfFrame, What::Seconds, 0.0, "1:end", "2:after"},
        {From::EndOfFrame, What::Realtime, 0.25, "1:end", "2:after"},
        {From::EndOfFrame, What::Next, 0, "1:end", "2:after"},
        {From::EndOfFrame, What::End, 0, "1:end", "2:end"},
        {From::EndOfFrame, What::Fixed, 0, "1:end", "2:fixed"},

        // A fixed step belongs to the frame whose Update follows it.
        {From::FixedStep, What::Seconds, 0.5, "2:fixed", "4:after"},
        {From::FixedStep, What::Seconds, 0.25, "2:fixed", "3:after"},
        {From::FixedStep, What::Seconds, 0.0, "2:fixed", "3:after"},
        {From::FixedStep, What::Realtime, 0.25, "2:fixed", "3:after"},
        {From::FixedStep, What::Next, 0, "2:fixed", "3:after"},
        {From::FixedStep, What::End, 0, "2:fixed", "2:end"},
        {From::FixedStep, What::Fixed, 0, "2:fixed", "3:fixed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << Name(c.what) << "(" << c.seconds << ") from " << Name(c.from));
        FakeFrameLoop loop;
        std::string begun, resumed;
        loop.AtUpdate(1, [&] {
            loop.scheduler.Start(Probe(loop, c.from, c.what, c.seconds, begun, resumed), 1);
        });
        // The probe fills resumed last, so a non-empty string means it has run to its end. If the
        // wait fails to end within the limit, resumed stays empty and the comparison below reports
        // it.
        loop.StepUntil([&] { return !resumed.empty(); }, 10);
        EXPECT_EQ(begun, c.begun);
        EXPECT_EQ(resumed, c.resumed);
        EXPECT_EQ(loop.scheduler.LiveCount(), 0u);
    }
}

// Slow motion: game time runs at 0.055 of real time.
TEST(RoutineTiming, GameTimeWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    FakeFrameLoop loop;
    loop.realDelta = 1.0 / 60.0;
    loop.timeScale = 0.055;
    // -1 marks a wait that has not ended; loop times are not negative, so the checks for >= 0 tell
    // the two apart.
    double startReal = -1, gameDone = -1, realDone = -1;
    // A coroutine lambda reaches its captures through the lambda object, which the coroutine does
    // not copy. It therefore has to be a named local that outlives the routine, not a temporary
    // built inside Start.
    auto waitGame = [&]() -> Routine {
        co_await WaitSeconds(1.0);
        gameDone = loop.realTime;
    };
    auto waitReal = [&]() -> Routine {
        co_await WaitRealtime(1.0);
        realDone = loop.realTime;
    };
    loop.AtUpdate(1, [&] {
        startReal = loop.realTime;
        loop.scheduler.Start(waitGame(), 1);
        loop.scheduler.Start(waitReal(), 1);
    });
    // Waiting for the game-time routine covers both, as the real-time one ends some 17 s earlier.
    // The wait takes about 1091 frames of 1/60 s, well within 2000.
    loop.StepUntil([&] { return gameDone >= 0; }, 2000);
    ASSERT_GE(gameDone, 0);
    ASSERT_GE(realDone, 0);
    const double frame = loop.realDelta;
    // A wait is noticed at the first frame at or past its due time, so it may run over by less
    // than one frame but not end early. The 1e-9 absorbs rounding in the summed frame times.
    EXPECT_GE(gameDone - startReal, 1.0 / 0.055 - 1e-9);  // about 18.2 s of real time
    EXPECT_LT(gameDone - startReal, 1.0 / 0.055 + frame);
    EXPECT_GE(realDone - startReal, 1.0 - 1e-9);
    EXPECT_LT(realDone - startReal, 1.0 + frame);
}

TEST(RoutineTiming, FixedStepWaitsFollowTheStepsNotTheFrames) {
    FakeFrameLoop loop;
    std::vector<std::string> stamps;
    auto routine = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await WaitFixedStep();
            stamps.push_back(loop.Stamp());
        }
    };
    loop.AtUpdate(1, [&] { loop.scheduler.Start(routine(), 1); });
    // Frame 1's fixed step comes before its Update, where the routine starts, so the first wait
    // finds no step left in this frame and no stamp is added.
    loop.Step();
    loop.fixedSteps = 0;  // a frame too short for a fixed step
    loop.Step();
    loop.fixedSteps = 2;  // a long one: a wait begun in the first step resumes in the second
    loop.Step();
    loop.fixedSteps = 1;
    loop.Step();
    EXPECT_EQ(stamps, (std::vector<std::string>{"3:fixed", "3:fixed", "4:fixed"}));
}

TEST(RoutineTiming, PredicatesAreTestedOncePerPass) {
    FakeFrameLoop loop;
    int untilTests = 0, whileTests = 0;
    bool flag = false;
    std::vector<std::string> log;
    auto until = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++untilTests;
            return flag;
        });
        // The second wait uses a predicate without the counter, so it leaves untilTests
        // unaffected.
        log.push_back("until " + loop.Stamp());
        // Already true: goes on without waiting.
        co_await WaitUntil([&] { return flag; });
        log.push_back("until again " + loop.Stamp());
    };
    auto whileFlagDown = [&]() -> Routine {
        co_await WaitWhile([&] {
            ++whileTests;
            return !flag;
        });
        log.push_back("while " + loop.Stamp());
    };
    loop.AtUpdate(1, [&] {
        loop.scheduler.Start(until(), 1);
        loop.scheduler.Start(whileFlagDown(), 1);
    });
    // Raised in Update of frame 4, so that same frame's pass sees it: one fifth test for each
    // predicate. Frames 5 and 6 add none, because both routines have finished.
    loop.AtUpdate(4, [&] { flag = true; });
    loop.Step(3);
    EXPECT_EQ(untilTests, 4);  // once when awaited, then in the passes of frames 1, 2 and 3
    EXPECT_EQ(whileTests, 4);
    EXPECT_TRUE(log.empty());
    loop.Step(3);
    EXPECT_EQ(untilTests, 5);
    EXPECT_EQ(whileTests, 5);
    EXPECT_EQ(log,
              (std::vector<std::string>{"until 4:after", "until again 4:after", "while 4:after"}));
}

TEST(RoutineTiming, RoutinesResumeInTheOrderTheyBeganWaiting) {
    FakeFrameLoop loop;
    std::string order;
    auto ticker = [&](char name, int startDelayFrames) -> Routine {
        for (int i = 0; i < startDelayFrames; ++i) co_await NextFrame();
        // The ticker does not end by itself, so B leaves the order through Stop and nothing else.
        for (;;) {
            order += name;
            co_await NextFrame();
        }
    };
    RoutineHandle b;
    loop.AtUpdate(1, [&] {
        loop.scheduler.Start(ticker('A', 0), 1);
        b = loop.scheduler.Start(ticker('B', 0), 1);
        loop.scheduler.Start(ticker('C', 0), 1);
    });
    // Start runs a routine up to its first wait at once, which writes ABC during Update. The
    // NextFrame waits begun there are not due in frame 1's own pass, so no second ABC follows.
    loop.Step();
    EXPECT_EQ(order, "ABC");
    order.clear();
    loop.Step(2);
    EXPECT_EQ(order, "ABCABC");

    order.clear();
    loop.AtUpdate(4, [&] {
        loop.scheduler.Stop(b);
        loop.scheduler.Start(ticker('D', 0), 1);  // reuses B's slot
    });
    loop.Step(2);
    // Frame 4: D's first tick at its start, then A and C in the pass. In frame 5 D
    // comes first: it began waiting during Update, before A and C did in the pass.
    EXPECT_EQ(order, "DACDAC");

    // Mixed waits falling due in the same pass keep the same rule.
    FakeFrameLoop mixed;
    std::string seen;
    auto afterSeconds = [&]() -> Routine {
        co_await WaitSeconds(0.5);
        seen += 'S';
    };
    auto afterFrames = [&]() -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        seen += 'F';
    };
    auto afterCondition = [&]() -> Routine {
        co_await WaitUntil([&] { return mixed.frame >= 3; });
        seen += 'U';
    };
    // All three fall due in frame 3: U by its condition, S at 0.25 + 0.5 = 0.75 s, F after two
    // frames.
    mixed.AtUpdate(1, [&] {
        mixed.scheduler.Start(afterCondition(), 1);
        mixed.scheduler.Start(afterSeconds(), 1);
        mixed.scheduler.Start(afterFrames(), 1);
    });
    mixed.Step(3);
    // U and S have waited since frame 1; F began its second wait in frame 2's pass.
    EXPECT_EQ(seen, "USF");
}

}  // namespace
}  // namespace duel
