/*
 * Checks routines that await other routines, stepping a fake frame loop by hand. A parent and the
 * children it awaits form one chain in the scheduler: the child runs at once inside the parent's
 * co_await, and its end or its exception takes control back to the parent in the same pass. Log
 * entries carry the loop's frame and phase, so the tests check when a thing happens as well as its
 * order.
 */
#include "platform/time/RoutineScheduler.h"
#include "platform/time/RoutineWaits.h"

#include "platform/base/Log.h"
#include "tests/platform/time/FakeFrameLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace duel {
namespace {

using test::DestroyFlag;
using test::FakeFrameLoop;

struct ChildFixture : testing::Test {
    FakeFrameLoop loop;
    std::vector<std::string> log;

    void Note(const std::string& what) { log.push_back(what + " " + loop.Stamp()); }

    // The name is taken by value so that the frame owns a copy; a reference to the caller's
    // temporary string could dangle after a wait. With frames at 0 the body runs through without
    // suspending.
    Routine Child(std::string name, int frames) {
        Note(name + " begins");
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        Note(name + " ends");
    }
};

TEST_F(ChildFixture, ParentGoesOnInTheSamePassTheChildEnds) {
    // A coroutine lambda reads its captures through the closure object, not from its frame, so the
    // closure must stay alive as long as the routine can run.
    auto parent = [&]() -> Routine {
        Note("parent begins");
        co_await Child("slow", 2);
        Note("parent after slow");
        co_await Child("instant", 0);  // never suspends: the parent does not either
        Note("parent after instant");
        Routine kept = Child("named", 1);
        co_await kept;
        EXPECT_TRUE(kept.Done());
        co_await kept;  // a finished child is not run again
        Note("parent ends");
    };
    RoutineHandle h;
    // Started during Update of frame 1, slow resumes in the after-Update passes of frames 2 and 3.
    // The parent then goes on within frame 3, and named ends one frame later, in 4.
    loop.AtUpdate(1, [&] {
        h = loop.scheduler.Start(parent(), 1);
        Note("started");
    });
    loop.Step(2);
    EXPECT_TRUE(loop.scheduler.IsRunning(h));
    EXPECT_EQ(loop.scheduler.LiveCount(), 1u);  // the chain is one routine
    loop.Step(2);
    EXPECT_FALSE(loop.scheduler.IsRunning(h));
    EXPECT_EQ(loop.scheduler.LiveCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "parent begins 1:update", "slow begins 1:update", "started 1:update",
                       "slow ends 3:after", "parent after slow 3:after", "instant begins 3:after",
                       "instant ends 3:after", "parent after instant 3:after",
                       "named begins 3:after", "named ends 4:after", "parent ends 4:after"}));
}

TEST_F(ChildFixture, StoppingTheParentDestroysTheWholeChainInnermostFirst) {
    std::vector<std::string> destroyed;
    bool parentGone = false, childGone = false, grandchildGone = false;
    auto grandchild = [&]() -> Routine {
        DestroyFlag flag{grandchildGone, [&] { destroyed.push_back("grandchild"); }};
        co_await WaitSeconds(100.0);
        Note("grandchild resumed");
    };
    auto child = [&]() -> Routine {
        DestroyFlag flag{childGone, [&] { destroyed.push_back("child"); }};
        co_await grandchild();
        Note("child resumed");
    };
    auto parent = [&]() -> Routine {
        DestroyFlag flag{parentGone, [&] { destroyed.push_back("parent"); }};
        co_await child();
        Note("parent resumed");
    };
    // Start runs the chain down to the grandchild's wait before it returns, so all three flag
    // objects exist when the stop comes.
    const RoutineHandle h = loop.scheduler.Start(parent(), 1);
    loop.Step(2);
    EXPECT_TRUE(destroyed.empty());
    EXPECT_TRUE(loop.scheduler.Stop(h));
    EXPECT_EQ(destroyed, (std::vector<std::string>{"grandchild", "child", "parent"}));
    // Each step now adds 0.25 * 1000 = 250 game seconds, more than the 100-second wait, so a frame
    // left behind would resume and write to the log.
    loop.timeScale = 1000.0;
    loop.Step(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(ChildFixture, ChildExceptionsReachTheParent) {
    auto thrower = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("child failed");
    };
    std::string caught;
    auto careful = [&]() -> Routine {
        try {
            co_await thrower();
        } catch (const std::runtime_error& e) {
            caught = e.what() + std::string(" at ") + loop.Stamp();
        }
        // The wait stands after the handler because co_await is not allowed inside a catch block.
        co_await NextFrame();
        Note("careful goes on");
    };
    bool carelessGone = false;
    auto careless = [&]() -> Routine {
        DestroyFlag flag{carelessGone, {}};
        co_await thrower();
        Note("careless goes on");
    };
    LogCapture capture;
    const RoutineHandle h = loop.scheduler.Start(careless(), 8);
    loop.AtUpdate(1, [&] { loop.scheduler.Start(careful(), 7); });
    loop.Step(3);
    EXPECT_EQ(caught, "child failed at 2:after");
    EXPECT_EQ(log, std::vector<std::string>{"careful goes on 3:after"});
    EXPECT_FALSE(loop.scheduler.IsRunning(h));
    EXPECT_TRUE(carelessGone);
    // Only the exception that leaves its whole chain is logged, under the owner given to Start;
    // the one that careful catches is not.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "owner 8"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "child failed"));
}

}  // namespace
}  // namespace duel
