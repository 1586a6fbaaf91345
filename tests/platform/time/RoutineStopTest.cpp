/*
 * Checks how routines end: stopped by handle or by owner, by finishing, by an exception, or with
 * their scheduler. Outside a pass a stop destroys the waiting frame at once. From inside a pass or
 * a running routine it takes effect at once for IsRunning and for later resumes, while the frame
 * is destroyed only when nothing on the stack still uses it. The tests record destruction through
 * flags and resumes through a string of ticks, whose letters also show the order in which routines
 * ran.
 */
#include "platform/time/RoutineScheduler.h"
#include "platform/time/RoutineWaits.h"

#include "platform/base/Log.h"
#include "tests/platform/time/FakeFrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace duel {
namespace {

using test::DestroyFlag;
using test::FakeFrameLoop;

// Every routine here ends or is stopped before the test's locals go: the fixture's
// scheduler outlives them. A routine started between frames counts as started in
// the next frame, before its Update: its first NextFrame resumes one frame later.
struct StopFixture : testing::Test {
    FakeFrameLoop loop;
    // Bound to a member of loop, so loop must stay declared before it.
    RoutineScheduler& scheduler = loop.scheduler;
    std::string ticks;

    Routine Ticker(char name, bool* destroyed = nullptr) {
        // Stands in when the caller passes no flag. It is declared before flag so that it is still
        // alive when flag's destructor writes to it.
        bool ignored = false;
        DestroyFlag flag{destroyed ? *destroyed : ignored, {}};
        for (;;) {
            co_await NextFrame();
            ticks += name;
        }
    }
};

TEST_F(StopFixture, StopByHandleDestroysTheFrameAndHandlesGoStale) {
    bool aGone = false;
    const RoutineHandle a = scheduler.Start(Ticker('a', &aGone), 1);
    loop.Step(2);
    EXPECT_EQ(ticks, "a");
    EXPECT_TRUE(scheduler.IsRunning(a));

    EXPECT_TRUE(scheduler.Stop(a));
    EXPECT_TRUE(aGone);  // outside any pass: destroyed at once
    EXPECT_FALSE(scheduler.IsRunning(a));
    EXPECT_FALSE(scheduler.Stop(a));
    EXPECT_EQ(scheduler.LiveCount(), 0u);

    // The next routine takes the freed slot; the old handle must not reach it.
    bool bGone = false;
    const RoutineHandle b = scheduler.Start(Ticker('b', &bGone), 1);
    // Both handles name the same slot, so the index alone cannot tell them apart; the calls with
    // the old one must still fail.
    EXPECT_EQ(b.index, a.index);
    EXPECT_FALSE(scheduler.Stop(a));
    EXPECT_FALSE(scheduler.IsRunning(RoutineHandle{}));
    EXPECT_FALSE(scheduler.Stop(RoutineHandle{}));
    // Started between frames 2 and 3, b counts as started in frame 3 and ticks in frames 4 and 5.
    loop.Step(3);
    EXPECT_EQ(ticks, "abb");
    EXPECT_TRUE(scheduler.Stop(b));
    EXPECT_TRUE(bGone);
}

TEST_F(StopFixture, FinishedRoutinesFreeTheirSlots) {
    auto twoFrames = [&]() -> Routine {
        co_await NextFrame();
        co_await NextFrame();
    };
    auto instant = []() -> Routine { co_return; };
    // The body finishes inside Start, so the returned handle is already stale.
    const RoutineHandle done = scheduler.Start(instant(), 1);
    EXPECT_FALSE(scheduler.IsRunning(done));
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 5; ++i) handles.push_back(scheduler.Start(twoFrames(), 1));
    EXPECT_EQ(scheduler.LiveCount(), 5u);
    // Started before frame 1, these resume in frames 2 and 3, so all five are still live after two
    // steps and end in the third.
    loop.Step(2);
    EXPECT_EQ(scheduler.LiveCount(), 5u);
    loop.Step();
    EXPECT_EQ(scheduler.LiveCount(), 0u);
    for (RoutineHandle h : handles) EXPECT_FALSE(scheduler.IsRunning(h));
    // An empty routine is not started, and the handle that comes back tests false.
    EXPECT_FALSE(scheduler.Start(Routine{}, 1));
}

TEST_F(StopFixture, StopAllStopsOnlyThatOwner) {
    bool gone[4] = {};
    scheduler.Start(Ticker('x', &gone[0]), 10);
    scheduler.Start(Ticker('y', &gone[1]), 20);
    scheduler.Start(Ticker('x', &gone[2]), 10);
    loop.Step(2);
    EXPECT_EQ(ticks, "xyx");
    EXPECT_EQ(scheduler.StopAll(10), 2u);
    EXPECT_TRUE(gone[0] && gone[2]);
    EXPECT_FALSE(gone[1]);
    EXPECT_EQ(scheduler.StopAll(10), 0u);
    loop.Step();
    EXPECT_EQ(ticks, "xyxy");
    EXPECT_EQ(scheduler.StopAll(20), 1u);
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

TEST_F(StopFixture, RoutineStoppingItselfRunsOnToItsNextWait) {
    // The handle is assigned only when Start returns, after the routine has run to its first wait,
    // so the routine may read it only after that wait.
    auto handle = std::make_shared<RoutineHandle>();
    // goneAtStop and runningAfterStop begin with the failing value, so a routine that did not get
    // as far as the stop cannot pass.
    bool gone = false, goneAtStop = true, runningAfterStop = true, reachedNextWait = false,
         resumedAgain = false;
    auto selfStopper = [&]() -> Routine {
        DestroyFlag flag{gone, {}};
        co_await NextFrame();
        // A coroutine may be destroyed only while it is suspended, so stopping the running routine
        // cannot free its frame here, and the locals used below stay valid.
        scheduler.Stop(*handle);
        goneAtStop = gone;
        runningAfterStop = scheduler.IsRunning(*handle);
        reachedNextWait = true;
        co_await NextFrame();
        resumedAgain = true;
    };
    *handle = scheduler.Start(selfStopper(), 1);
    loop.Step(3);
    EXPECT_TRUE(reachedNextWait);
    EXPECT_FALSE(goneAtStop);
    EXPECT_FALSE(runningAfterStop);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(resumedAgain);
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

TEST_F(StopFixture, StoppingTheOwnerFromInsideAPassSkipsItsOtherRoutines) {
    constexpr OwnerKey kOwner = 5;
    bool gone[3] = {};
    bool goneWhenStopping = true;
    // A ticks before B, C after it; D, of another owner, after all of them.
    scheduler.Start(Ticker('A', &gone[0]), kOwner);
    auto b = [&]() -> Routine {
        DestroyFlag flag{gone[1], {}};
        co_await NextFrame();
        ticks += 'B';
        co_await NextFrame();
        ticks += 'B';
        // At this point A has already ticked in this pass, B is running and C has not had its
        // turn, so one call meets all three situations.
        scheduler.StopAll(kOwner);  // as a deactivation from inside the routine would
        goneWhenStopping = gone[0] || gone[1] || gone[2];
        co_await NextFrame();
        ticks += '!';
    };
    scheduler.Start(b(), kOwner);
    scheduler.Start(Ticker('C', &gone[2]), kOwner);
    bool dGone = false;
    scheduler.Start(Ticker('D', &dGone), 6);
    // Nothing ticks in frame 1. Frame 2 gives ABCD, frame 3 gives AB and then D because C is
    // skipped, and frame 4 gives D alone.
    loop.Step(4);
    EXPECT_EQ(ticks, "ABCDABDD");
    EXPECT_FALSE(goneWhenStopping);  // nothing destroyed in the middle of the pass
    EXPECT_TRUE(gone[0] && gone[1] && gone[2]);
    EXPECT_EQ(scheduler.LiveCount(), 1u);
    // D holds a reference to dGone, a local that goes before the fixture's scheduler, so it is
    // stopped here.
    scheduler.StopAll(6);
}

TEST_F(StopFixture, StoppingARoutineFurtherUpTheStackWaitsForItToSuspend) {
    // A starts B synchronously; B stops A while A is still inside that Start call.
    auto handleA = std::make_shared<RoutineHandle>();
    bool aGone = false, aRanOn = false, aResumed = false;
    auto b = [&]() -> Routine {
        scheduler.Stop(*handleA);
        co_await NextFrame();
        ticks += 'b';
    };
    auto a = [&]() -> Routine {
        DestroyFlag flag{aGone, {}};
        co_await NextFrame();
        scheduler.Start(b(), 2);
        aRanOn = !aGone;
        co_await Ticker('x');  // a chain told to stop starts no child
        aResumed = true;
    };
    *handleA = scheduler.Start(a(), 1);
    // A resumes in frame 2 and starts B there, and B's own wait ends in frame 3. B belongs to
    // another owner and is no child of A, so it ticks although A was stopped.
    loop.Step(3);
    EXPECT_TRUE(aRanOn);
    EXPECT_TRUE(aGone);
    EXPECT_FALSE(aResumed);
    EXPECT_EQ(ticks, "b");
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

TEST_F(StopFixture, DestructorsMayStopAndStartRoutines) {
    bool otherGone = false, xGone = false;
    const RoutineHandle other = scheduler.Start(Ticker('o', &otherGone), 1);
    RoutineHandle started;
    auto x = [&]() -> Routine {
        // Both calls enter the scheduler again while it is destroying a frame, so its cleanup must
        // cope with routines being stopped and added meanwhile.
        DestroyFlag flag{xGone, [&] {
                             scheduler.Stop(other);
                             started = scheduler.Start(Ticker('n'), 3);
                         }};
        co_await WaitSeconds(10.0);
    };
    const RoutineHandle hx = scheduler.Start(x(), 1);
    loop.Step();
    auto stopper = [&]() -> Routine {
        co_await NextFrame();
        scheduler.Stop(hx);  // x's destructor runs at the end of this pass
    };
    scheduler.Start(stopper(), 2);
    // These are frames 2 to 4. The first routine ticks in 2 and 3, the stopper ends x in 3, and
    // the routine started by x's destructor has its first tick in 4, which gives "oon".
    loop.Step(3);
    EXPECT_TRUE(xGone);
    EXPECT_TRUE(otherGone);
    EXPECT_TRUE(scheduler.IsRunning(started));
    EXPECT_EQ(ticks, "oon");
    scheduler.Stop(started);
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

TEST_F(StopFixture, PredicateThatStopsItsRoutine) {
    auto handle = std::make_shared<RoutineHandle>();
    bool gone = false, resumed = false;
    int tests = 0;
    auto r = [&]() -> Routine {
        DestroyFlag flag{gone, {}};
        co_await WaitUntil([&] {
            // The second test stops the routine and then reports the condition as met; the stop
            // must win over the resume. The count staying at 2 after three steps shows that the
            // predicate is not called again.
            if (++tests == 2) scheduler.Stop(*handle);
            return tests >= 2;
        });
        resumed = true;
    };
    *handle = scheduler.Start(r(), 1);
    loop.Step(3);
    EXPECT_EQ(tests, 2);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(gone);
}

TEST_F(StopFixture, StopDuringTheFirstRunOfStart) {
    bool gone = false, ranOn = false;
    auto r = [&]() -> Routine {
        DestroyFlag flag{gone, {}};
        // The routine stops itself by owner because Start has not returned a handle yet. The
        // scheduler must therefore know the owner before it runs the body.
        scheduler.StopAll(4);
        ranOn = !gone;
        co_await NextFrame();
        ticks += '!';
    };
    const RoutineHandle h = scheduler.Start(r(), 4);
    EXPECT_TRUE(ranOn);
    // The frame is gone by the time Start returns, without waiting for a pass.
    EXPECT_TRUE(gone);
    EXPECT_FALSE(scheduler.IsRunning(h));
    loop.Step(2);
    EXPECT_EQ(ticks, "");
}

TEST(RoutineFailures, ExceptionsAreLoggedWithTheOwnerAndStopOnlyThatRoutine) {
    LogCapture capture;
    FakeFrameLoop loop;
    std::string ticks;
    auto ticker = [&]() -> Routine {
        for (;;) {
            co_await NextFrame();
            ticks += 't';
        }
    };
    auto failsAtOnce = []() -> Routine {
        throw std::runtime_error("bad start");
        // Not reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the call itself, before Start could catch and log it.
        co_return;
    };
    bool laterGone = false;
    auto failsLater = [&]() -> Routine {
        DestroyFlag flag{laterGone, {}};
        co_await NextFrame();
        throw std::logic_error("bad resume");
    };
    int tests = 0;
    auto failingPredicate = [&]() -> Routine {
        co_await WaitUntil([&]() -> bool {
            if (++tests == 2) throw std::out_of_range("bad predicate");
            return false;
        });
    };
    auto throwsNonException = [&]() -> Routine {
        co_await NextFrame();
        // An int carries no what() text, so a handler for std::exception alone would let this one
        // escape into the pass.
        throw 42;
    };
    const RoutineHandle t = loop.scheduler.Start(ticker(), 1);
    const RoutineHandle a = loop.scheduler.Start(failsAtOnce(), 101);
    EXPECT_FALSE(loop.scheduler.IsRunning(a));
    EXPECT_TRUE(capture.Contains(
        LogLevel::Error, "Routine of owner 101 stopped by an unhandled exception: bad start"));
    // Set only after the first failure, so that message names the bare owner number, while the
    // later ones add the description in brackets.
    loop.scheduler.SetOwnerDescriber(
        [](OwnerKey key) { return "Shooter #" + std::to_string(key); });
    loop.scheduler.Start(failsLater(), 102);
    loop.scheduler.Start(failingPredicate(), 103);
    loop.scheduler.Start(throwsNonException(), 104);
    loop.Step(3);
    EXPECT_TRUE(laterGone);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "owner 102 (Shooter #102)"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad resume"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "owner 103"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad predicate"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "owner 104"));
    // One error for each failing routine: the scheduler drops it after the first exception and
    // does not report it again.
    EXPECT_EQ(capture.Count(LogLevel::Error), 4u);
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(ticks, "tt");
    EXPECT_EQ(loop.scheduler.LiveCount(), 1u);
    EXPECT_TRUE(loop.scheduler.IsRunning(t));
    // The ticker refers to ticks and its closure, which are destroyed before loop, so it is
    // stopped while they still exist.
    loop.scheduler.Stop(t);
}

TEST(RoutineScheduler, DestroyingTheSchedulerDestroysWaitingFrames) {
    bool gone[2] = {};
    {
        RoutineScheduler scheduler(1);  // grows past its preallocation
        // The flag is a parameter, so the frame holds the reference itself. The array is declared
        // outside the block because the scheduler's destructor writes to it through the two
        // frames.
        auto waiter = [](bool& flag) -> Routine {
            DestroyFlag f{flag, {}};
            co_await WaitSeconds(5.0);
        };
        scheduler.Start(waiter(gone[0]), 1);
        scheduler.Start(waiter(gone[1]), 2);
        EXPECT_EQ(scheduler.LiveCount(), 2u);
        EXPECT_FALSE(gone[0] || gone[1]);
    }
    EXPECT_TRUE(gone[0] && gone[1]);
}

}  // namespace
}  // namespace duel
