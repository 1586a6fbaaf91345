// Steady frames must not touch the heap. This file replaces the global
// allocation functions of the whole test program with counting ones; counting is
// on only inside the window a test opens.

#include "platform/time/RoutineScheduler.h"
#include "platform/time/RoutineWaits.h"

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// The shared counting allocator (tests/support/AllocationCounter.h), under this file's names.
bool& gCounting = duel::test::gCountAllocations;
std::int64_t& gAllocations = duel::test::gAllocationCount;
}  // namespace

namespace duel {
namespace {

Routine Sleeper() {
    co_await WaitSeconds(1e9);
}
Routine EveryFrame(int& ticks) {
    for (;;) {
        co_await NextFrame();
        ++ticks;
    }
}
Routine EveryEnd(int& ticks) {
    for (;;) {
        co_await EndOfFrame();
        ++ticks;
    }
}
Routine EveryStep(int& ticks) {
    for (;;) {
        co_await WaitFixedStep();
        ++ticks;
    }
}
Routine Periodic(int& ticks, double seconds, bool real) {
    for (;;) {
        if (real) {
            co_await WaitRealtime(seconds);
        } else {
            co_await WaitSeconds(seconds);
        }
        ++ticks;
    }
}
Routine Watcher(int& ticks, const int& frame) {
    for (;;) {
        co_await WaitUntil([&] { return frame % 3 == 0; });
        ++ticks;
        co_await WaitWhile([&] { return frame % 3 == 0; });
    }
}
Routine ParentOfSleeper() {
    co_await Sleeper();
}

TEST(RoutineAllocation, SteadyFramesMakeNoHeapAllocation) {
    RoutineScheduler scheduler(16);  // too small: the starts below grow it
    int ticks = 0;
    int frame = 0;
    for (int i = 0; i < 100; ++i) {
        scheduler.Start(Sleeper(), 1);
        scheduler.Start(EveryFrame(ticks), 2);
        scheduler.Start(EveryEnd(ticks), 3);
        scheduler.Start(EveryStep(ticks), 4);
        scheduler.Start(Periodic(ticks, 0.05 + 0.01 * (i % 7), i % 2 == 0), 5);
        scheduler.Start(Watcher(ticks, frame), 6);
        scheduler.Start(ParentOfSleeper(), 7);
    }
    auto step = [&] {
        ++frame;
        scheduler.ResumeAfterFixedStep();
        scheduler.ResumeAfterFixedStep();
        scheduler.ResumeAfterUpdate(frame / 60.0, frame / 50.0, frame);
        scheduler.ResumeAtEndOfFrame(frame);
    };
    for (int i = 0; i < 3; ++i) step();

    const int ticksBefore = ticks;
    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 60; ++i) step();
    gCounting = false;

    EXPECT_EQ(gAllocations, 0);
    EXPECT_GT(ticks - ticksBefore, 60 * 400);  // the routines did run meanwhile
    EXPECT_EQ(scheduler.LiveCount(), 700u);
}

}  // namespace
}  // namespace duel
