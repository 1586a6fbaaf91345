/*
 * Plays scripted pointer and axis events through a World and checks what game code reads on each
 * frame. A ScriptedInput queues events by frame, BeginFrame polls that script into Input, and
 * World::Step then runs a probe component that records the pointer flags. The poll has to come
 * before the Step, or the probe sees the events late. The queue tests at the end poll a
 * ScriptedInput directly, with no World, to check its frame counting alone.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

namespace duel {
namespace {

// What game code saw in Update, one letter per flag: D(own) H(eld) U(p), '-' when off.
class PointerProbe : public Component {
  public:
    std::vector<std::string> seen;
    void Update() override {
        const Input& in = world().Get<Input>();
        // A press that stays down gives "DH-". A tap inside one frame gives "D-U", because the
        // pointer is already up again when the flags are read.
        seen.push_back(std::string{in.GetPointerDown() ? 'D' : '-', in.GetPointer() ? 'H' : '-',
                                   in.GetPointerUp() ? 'U' : '-'});
    }
};

// The world must stay declared first: members are initialised in declaration order, and both input
// and probe are obtained from it.
struct InputScene {
    World world;
    Input& input = world.Get<Input>();
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    PointerProbe* probe = world.CreateGameObject("Probe")->AddComponent<PointerProbe>();

    // The script is shared with Input, so a test can go on writing events after this call.
    InputScene() { input.SetSource(script); }
    void Frame() {
        input.BeginFrame();
        world.Step(1.0f / 60.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

struct PointerCase {
    const char* name;
    std::function<void(ScriptedInput&)> script;
    // One entry per frame. Its size also sets how many frames are run, so a trailing "---" checks
    // that the flags go off again.
    std::vector<std::string> expected;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in place of the
// struct's bytes.
void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << c.name;
}

class InputPointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(InputPointer, ReportsDownHeldAndUpFrameByFrame) {
    InputScene s;
    GetParam().script(*s.script);
    s.Frames(static_cast<int>(GetParam().expected.size()));
    EXPECT_EQ(s.probe->seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, InputPointer,
    ::testing::Values(PointerCase{"PressHoldRelease",
                                  [](ScriptedInput& in) {
                                      // Wait(2) moves the writing position two frames on: the
                                      // press lands in frame 0, the release in frame 2, and frame
                                      // 1 shows the hold alone.
                                      in.Press({1, 1}).Wait(2).Release();
                                  },
                                  {"DH-", "-H-", "--U", "---"}},
                      PointerCase{"PressAndReleaseInOneFrame",
                                  [](ScriptedInput& in) {
                                      in.Wait().Tap({5, 5});
                                  },
                                  {"---", "D-U", "---"}},
                      PointerCase{
                          "ReleaseThenPressInOneFrame",
                          [](ScriptedInput& in) {
                              // Frame 2 gets the release and then the new press. Both edges show,
                              // and H is on because the last event left the pointer down, hence
                              // "DHU" and not "D-U".
                              in.Press({1, 1}).Wait(2).Release().Press({2, 2}).Wait().Release();
                          },
                          {"DH-", "-H-", "DHU", "--U"}},
                      PointerCase{"ReleaseWithoutPressIsIgnored",
                                  [](ScriptedInput& in) {
                                      // With no press before it, the release must not raise U, and
                                      // the move raises no flag.
                                      in.Release({3, 3}).Wait().Move({4, 4});
                                  },
                                  {"---", "---"}},
                      PointerCase{"TwoTapsInARow",
                                  [](ScriptedInput& in) {
                                      // Without the Wait both taps would fall in one frame and
                                      // could not be told apart from a single tap.
                                      in.Tap({1, 1}).Wait().Tap({1, 1});
                                  },
                                  {"D-U", "D-U", "---"}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(InputFrames, AStepWithoutBeginFrameSeesNoPressTwice) {
    InputScene s;
    s.script->Press({10, 20});
    // The only poll of this test. The two Steps after it must keep H but drop D, since a press
    // counts for one Step.
    s.Frame();
    s.world.Step(1.0f / 60.0f);  // the driver forgot BeginFrame
    s.world.Step(1.0f / 60.0f);
    EXPECT_EQ(s.probe->seen, (std::vector<std::string>{"DH-", "-H-", "-H-"}));
    EXPECT_EQ(s.input.pointerPosition(), glm::vec2(10, 20));
}

TEST(InputFrames, FlagsStayReadableUntilTheNextFrame) {
    InputScene s;
    s.script->Tap({1, 1});
    s.Frame();
    EXPECT_TRUE(s.input.GetPointerDown()) << "after the Step, before the next one";
    EXPECT_TRUE(s.input.GetPointerUp());
    // The script is empty by now, so this poll brings no events and both edge flags go off.
    s.Frame();
    EXPECT_FALSE(s.input.GetPointerDown());
    EXPECT_FALSE(s.input.GetPointerUp());
}

TEST(InputFrames, TwoPollsBeforeOneStepMergeIntoThatFrame) {
    InputScene s;
    s.script->Press({1, 1}).Wait().Release({2, 2});
    s.input.BeginFrame();
    // The second poll takes the script's next frame, the release. It must add to the first poll's
    // press, not replace it, for one Step to see "D-U".
    s.input.BeginFrame();
    s.world.Step(1.0f / 60.0f);
    EXPECT_EQ(s.probe->seen, (std::vector<std::string>{"D-U"}));
}

TEST(InputPointerPosition, FollowsPressesMovesAndReleases) {
    InputScene s;
    s.script->Press({100, 200}).Wait().Move({150, 250}).Move({160, 260}).Wait().Release({170, 270});
    s.Frame();
    EXPECT_EQ(s.input.pointerPosition(), glm::vec2(100, 200));
    s.Frame();
    EXPECT_EQ(s.input.pointerPosition(), glm::vec2(160, 260)) << "the last move of the frame";
    EXPECT_TRUE(s.input.GetPointer());
    s.Frame();
    EXPECT_EQ(s.input.pointerPosition(), glm::vec2(170, 270));
    EXPECT_TRUE(s.input.GetPointerUp());
}

TEST(InputPointerPosition, WithoutASourceNothingHappens) {
    World world;
    Input& input = world.Get<Input>();
    input.BeginFrame();
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_FALSE(input.GetPointer());
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

TEST(InputAxes, ReadTheSourceClampedAndHeldUntilChanged) {
    InputScene s;
    s.script->SetAxis("Horizontal", 0.5f)
        .Wait()
        .SetAxis("Vertical", -3.0f)
        .Wait(2)
        .SetAxis("Horizontal", NAN);
    struct Row {
        float horizontal, vertical;
    };
    // One row per frame: 0.5 is set; -3 reads as -1; nothing is written, so both values hold; NaN
    // reads as 0 and leaves the vertical axis alone.
    const Row rows[] = {{0.5f, 0.0f}, {0.5f, -1.0f}, {0.5f, -1.0f}, {0.0f, -1.0f}};
    for (const Row& r : rows) {
        s.Frame();
        EXPECT_FLOAT_EQ(s.input.GetAxis("Horizontal"), r.horizontal);
        EXPECT_FLOAT_EQ(s.input.GetAxis("Vertical"), r.vertical);
    }
}

TEST(InputAxes, AnUnknownAxisReadsZeroAndWarnsOnce) {
    LogCapture capture;
    InputScene s;
    EXPECT_FLOAT_EQ(s.input.GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(s.input.GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(s.input.GetAxis("Jump"), 0.0f);
    // Three reads but two warnings: one for each unknown name, however often it is read.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Mouse X\""));

    s.script->SetAxis("Horizontl", 1.0f);  // a typo in a script is reported too
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Horizontl\""));
    s.Frame();
    EXPECT_FLOAT_EQ(s.input.GetAxis("Horizontal"), 0.0f);
}

TEST(ScriptedInputQueue, PlaysOneFramePerPollAndEmpties) {
    ScriptedInput script;
    script.Press({1, 1}).Wait(2).Release();
    // The press frame, one empty frame and the release frame.
    EXPECT_EQ(script.queuedFrames(), 3u);
    std::vector<std::size_t> counts;
    // The fourth poll runs past the end of the script and must give an empty frame.
    for (int i = 0; i < 4; ++i) {
        InputFrame f;
        script.Poll(f);
        counts.push_back(f.pointer.size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 0, 1, 0}));
    EXPECT_TRUE(script.finished());
    // Writing after play resumes at the next frame.
    script.Tap({2, 2});
    InputFrame f;
    script.Poll(f);
    EXPECT_EQ(f.pointer.size(), 2u);
}

TEST(ScriptedInputQueue, AScriptWrittenFarAheadPlaysEachEventAtItsFrame) {
    // The queue drops played events in bulk as it goes; what is still to come must
    // keep its frame and order through that.
    constexpr int kAhead = 20;
    ScriptedInput script;
    script.Wait(kAhead);
    for (int i = 0; i < 300; ++i) {
        script.Move({static_cast<float>(i), 0.0f});
        if (i % 5 == 0) script.SetAxis("Horizontal", static_cast<float>(i) / 1000.0f);
        // Wait(0) stays on the same frame. The y of 1 marks the second move, so the order within
        // the frame can be checked below.
        if (i % 9 == 0) script.Wait(0).Move({static_cast<float>(i), 1.0f});  // two in one frame
        script.Wait();
        // Each turn writes one frame and plays one, so the count stays at the 20 frames still
        // ahead plus the one just written.
        EXPECT_EQ(script.queuedFrames(), static_cast<std::size_t>(kAhead + 1)) << "frame " << i;

        InputFrame f;
        f.horizontal = -1.0f;  // last frame's value, kept when the frame sets none
        script.Poll(f);
        // At i = 29 this is 9, a multiple of 9, so two moves are due and the last has y = 1. At i
        // = 30 it is 10, a multiple of 5, so the axis reads 0.01.
        const int written = i - kAhead;  // what was written for the frame this poll plays
        if (written < 0) {
            ASSERT_TRUE(f.pointer.empty()) << "frame " << i;
            continue;
        }
        ASSERT_EQ(f.pointer.size(), written % 9 == 0 ? 2u : 1u) << "frame " << i;
        EXPECT_FLOAT_EQ(f.pointer.front().position.x, static_cast<float>(written));
        EXPECT_FLOAT_EQ(f.pointer.back().position.y, written % 9 == 0 ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(f.horizontal,
                        written % 5 == 0 ? static_cast<float>(written) / 1000.0f : -1.0f);
    }
}

}  // namespace
}  // namespace duel
