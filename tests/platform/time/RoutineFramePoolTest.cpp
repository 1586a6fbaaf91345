// Routine frames are recycled: a routine started again once one of its size has
// ended takes the old frame instead of the heap. Counted with the shared counting
// allocator (tests/support/AllocationCounter.h), on only inside a test's window.

#include "platform/time/RoutineFramePool.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/RoutineWaits.h"

#include <gtest/gtest.h>

#include "tests/platform/time/FakeFrameLoop.h"
#include "tests/support/AllocationCounter.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

namespace duel {
namespace {

// Every test starts from an empty pool, whatever ran before it in this program.
class RoutineFramePoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::gCountAllocations = false;
        RoutineFramePool::Trim();
    }
    void TearDown() override { test::gCountAllocations = true; }
};

// The routines a shot starts, and frames of other sizes: all end on their own.
Routine Cooldown(double seconds, int& done) {
    co_await WaitSeconds(seconds);
    ++done;
}
template <std::size_t N>
Routine WithLocals(int& done) {
    std::array<unsigned char, N> scratch{};
    scratch.fill(0xA5);
    co_await NextFrame();
    // The locals live in the frame across the wait: all of it must be the frame's.
    for (unsigned char b : scratch) {
        if (b != 0xA5) co_return;
    }
    ++done;
}
Routine DelayedShot(int& done) {
    co_await WaitSeconds(0.5);
    co_await Cooldown(0.25, done);  // a child: a second frame, of another size
    ++done;
}

struct StartCase {
    const char* name;
    Routine (*make)(int& done);
    int doneEach;                  // what `done` gains when one runs to its end
    std::int64_t warmAllocations;  // a warm start and run
};
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineFrameReuse : public RoutineFramePoolTest,
                          public ::testing::WithParamInterface<StartCase> {};

TEST_P(RoutineFrameReuse, ASecondStartTakesTheFirstOnesFrame) {
    const StartCase& c = GetParam();
    test::FakeFrameLoop loop;
    int done = 0;
    auto runOnce = [&] {
        loop.scheduler.Start(c.make(done), 1);
        loop.StepUntil([&] { return loop.scheduler.LiveCount() == 0; }, 100);
    };
    runOnce();  // cold: the frames come from the heap
    ASSERT_EQ(done, c.doneEach);

    const std::int64_t warm = test::AllocationsOf([&] {
        for (int i = 0; i < 5; ++i) runOnce();
    });
    EXPECT_EQ(warm, 5 * c.warmAllocations);
    EXPECT_EQ(done, 6 * c.doneEach);  // they did run, every one to its end
}

INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineFrameReuse,
    ::testing::Values(
        StartCase{"Cooldown", [](int& d) { return Cooldown(0.5, d); }, 1, 0},
        StartCase{"ParentAndChild", DelayedShot, 2, 0},
        StartCase{"NearTheCap", WithLocals<RoutineFramePool::kMaxPooledBytes - 512>, 1, 0},
        // Above the cap a frame is the heap's: one allocation per start, no more.
        StartCase{"AboveTheCap", WithLocals<RoutineFramePool::kMaxPooledBytes + 512>, 1, 1}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(RoutineFramePoolTest, AStoppedOrNeverStartedRoutineGivesItsFrameBack) {
    test::FakeFrameLoop loop;
    int done = 0;
    loop.scheduler.Stop(loop.scheduler.Start(Cooldown(9.0, done), 1));
    { Routine unstarted = Cooldown(9.0, done); }
    EXPECT_EQ(RoutineFramePool::CachedFrames(), 1u);  // both were the same frame

    const std::int64_t warm = test::AllocationsOf([&] {
        RoutineHandle h = loop.scheduler.Start(Cooldown(9.0, done), 1);
        loop.Step(2);
        loop.scheduler.Stop(h);
        loop.Step();
    });
    EXPECT_EQ(warm, 0);
    EXPECT_EQ(done, 0);
}

// The pool on its own: which sizes share a frame.
struct SizeCase {
    std::size_t first;
    std::size_t second;
    bool shared;  // the second size reuses the first one's block
};
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.first << " then " << c.second;
}
class RoutineFrameSizes : public RoutineFramePoolTest,
                          public ::testing::WithParamInterface<SizeCase> {};

TEST_P(RoutineFrameSizes, ASizeReusesOnlyABlockOfItsClass) {
    const SizeCase& c = GetParam();
    void* a = RoutineFramePool::Allocate(c.first);
    std::memset(a, 1, c.first);
    RoutineFramePool::Release(a, c.first);

    void* b = nullptr;
    const std::int64_t allocations =
        test::AllocationsOf([&] { b = RoutineFramePool::Allocate(c.second); });
    // All of the block is writable (the sanitizer build checks the bytes).
    std::memset(b, 2, c.second);
    // (The heap may well hand the same address back, so only a share is checked by it.)
    if (c.shared) {
        EXPECT_EQ(b, a);
    }
    EXPECT_EQ(allocations, c.shared ? 0 : 1);
    RoutineFramePool::Release(b, c.second);
}

constexpr std::size_t kStep = RoutineFramePool::kClassBytes;
constexpr std::size_t kCap = RoutineFramePool::kMaxPooledBytes;
INSTANTIATE_TEST_SUITE_P(
    Sizes, RoutineFrameSizes,
    ::testing::Values(SizeCase{1, kStep, true}, SizeCase{kStep + 1, 2 * kStep, true},
                      SizeCase{2 * kStep, kStep + 1, true}, SizeCase{kStep, kStep + 1, false},
                      SizeCase{2 * kStep + 1, 2 * kStep, false}, SizeCase{kCap, kCap - 1, true},
                      SizeCase{kCap + 1, kCap + 1, false}, SizeCase{100000, 100000, false}));

TEST_F(RoutineFramePoolTest, ABurstKeepsAtMostItsCapCachedAndTrimEmptiesThePool) {
    const std::size_t burst = RoutineFramePool::kMaxCachedPerClass + 40;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < burst; ++i) blocks.push_back(RoutineFramePool::Allocate(200));
    for (void* b : blocks) RoutineFramePool::Release(b, 200);
    EXPECT_EQ(RoutineFramePool::CachedFrames(), RoutineFramePool::kMaxCachedPerClass);
    RoutineFramePool::Release(RoutineFramePool::Allocate(1000),
                              1000);  // another class counts apart
    EXPECT_EQ(RoutineFramePool::CachedFrames(), RoutineFramePool::kMaxCachedPerClass + 1);

    EXPECT_EQ(RoutineFramePool::Trim(), RoutineFramePool::kMaxCachedPerClass + 1);
    EXPECT_EQ(RoutineFramePool::CachedFrames(), 0u);
    void* fresh = nullptr;
    EXPECT_EQ(test::AllocationsOf([&] { fresh = RoutineFramePool::Allocate(200); }), 1);
    RoutineFramePool::Release(fresh, 200);
}

}  // namespace
}  // namespace duel
