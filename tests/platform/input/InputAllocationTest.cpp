// A tap must not touch the heap once input is warm: the frame Input polls into and
// the script's queue keep their room. This program links the counting allocator
// (tests/support/AllocationCounter.h); counting is on only inside the windows a
// test opens, around the input calls and not around World::Step.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "tests/support/AllocationCounter.h"

namespace duel {
namespace {

struct CountedScene {
    World world;
    Input& input = world.Get<Input>();
    int downs = 0;
    int ups = 0;
    std::int64_t allocations = 0;

    CountedScene() { test::gCountAllocations = false; }
    ~CountedScene() { test::gCountAllocations = true; }
    // BeginFrame counted, the step not; then what the frame saw.
    void Frame() {
        allocations += test::AllocationsOf([&] { input.BeginFrame(); });
        world.Step(1.0f / 60.0f);
        downs += input.GetPointerDown() ? 1 : 0;
        ups += input.GetPointerUp() ? 1 : 0;
    }
};

// A script written once per 10-frame round, `lookahead` frames ahead of play; the
// round's own waits are `waits` of its 10 frames.
struct RoundCase {
    const char* name;
    int lookahead;
    void (*round)(ScriptedInput&);
    int waits;
    int downsPerRound;
};
void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.name;
}

class InputAllocation : public ::testing::TestWithParam<RoundCase> {};

TEST_P(InputAllocation, AWarmScriptAndFrameAllocateNothing) {
    const RoundCase& c = GetParam();
    CountedScene s;
    auto script = std::make_shared<ScriptedInput>();
    s.input.SetSource(script);
    script->Wait(c.lookahead);
    auto playRound = [&] {
        s.allocations += test::AllocationsOf([&] {
            c.round(*script);
            script->Wait(10 - c.waits);
        });
        for (int f = 0; f < 10; ++f) s.Frame();
    };
    for (int r = 0; r < 10; ++r) playRound();  // warm: the queue reaches its steady size

    s.allocations = 0;
    s.downs = 0;
    s.ups = 0;
    for (int r = 0; r < 50; ++r) playRound();
    EXPECT_EQ(s.allocations, 0);
    // The input did arrive meanwhile: every round's presses and releases were seen.
    EXPECT_EQ(s.downs, 50 * c.downsPerRound);
    EXPECT_EQ(s.ups, 50 * c.downsPerRound);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, InputAllocation,
    ::testing::Values(
        RoundCase{"TapAtOnce", 0,
                  [](ScriptedInput& in) {
                      in.Tap({270, 480});
                  },
                  0, 1},
        RoundCase{"TapWrittenAhead", 45,
                  [](ScriptedInput& in) {
                      in.Tap({270, 480});
                  },
                  0, 1},
        RoundCase{
            "PressDragRelease", 0,
            [](ScriptedInput& in) {
                in.Press({100, 100}).Wait(2).Move({120, 140}).Wait(2).Move({130, 180}).Release();
            },
            4, 1},
        RoundCase{"TwoTapsAndAxesAhead", 25,
                  [](ScriptedInput& in) {
                      in.SetAxis("Horizontal", 1.0f)
                          .Tap({1, 1})
                          .Wait(3)
                          .Tap({2, 2})
                          .SetAxis("Vertical", -0.5f);
                  },
                  3, 2}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A source like the desktop window's: it keeps its own buffers and appends a tap to
// the frame it is given, so any allocation is Input's.
class TapEveryPoll : public InputSource {
  public:
    void Poll(InputFrame& frame) override {
        frame.pointer.push_back(PointerEvent{PointerEvent::Kind::Down, {10, 10}});
        frame.pointer.push_back(PointerEvent{PointerEvent::Kind::Up, {10, 10}});
    }
};

TEST(InputAllocationFromAnySource, ATapEveryFrameAllocatesNothing) {
    CountedScene s;
    s.input.SetSource(std::make_shared<TapEveryPoll>());
    for (int f = 0; f < 3; ++f) s.Frame();
    s.allocations = 0;
    s.downs = 0;
    for (int f = 0; f < 100; ++f) s.Frame();
    EXPECT_EQ(s.allocations, 0);
    EXPECT_EQ(s.downs, 100);
}

}  // namespace
}  // namespace duel
