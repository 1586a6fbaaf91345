/*
 * Checks frame statistics first with times given by hand, where the results are exact, then with
 * the real clock, where only bounds can hold. Section times gather until AddFrame or Tick closes
 * the frame, and the statistics then cover the last frames that fit the window.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/render/FrameTimer.h"

namespace duel {
namespace {

TEST(FrameTimer, StatisticsCoverTheRecentWindowOnly) {
    FrameTimer timer(4);
    EXPECT_EQ(timer.stats().frames, 0);
    EXPECT_EQ(timer.stats().fps, 0.0);

    timer.AddSection(FrameSection::Scene, 3.0);
    timer.AddSection(FrameSection::Scene, 1.0);  // sections add up within a frame
    timer.AddFrame(100.0);
    for (double ms : {10.0, 20.0, 10.0, 40.0}) {
        timer.AddSection(FrameSection::Ui, 2.0);
        timer.AddFrame(ms);
    }
    // The 100 ms frame and its 4 ms of scene have left the window.
    const FrameStats s = timer.stats();
    EXPECT_EQ(s.frames, 4);
    EXPECT_DOUBLE_EQ(s.averageMs, 20.0);
    EXPECT_DOUBLE_EQ(s.minMs, 10.0);
    EXPECT_DOUBLE_EQ(s.maxMs, 40.0);
    // The rate comes from the average time, 1000 / 20 = 50. Averaging the four frames' own rates
    // (100, 50, 100 and 25) would give 68.75.
    EXPECT_DOUBLE_EQ(s.fps, 50.0);
    EXPECT_DOUBLE_EQ(s.sectionMs[static_cast<std::size_t>(FrameSection::Scene)], 0.0);
    EXPECT_DOUBLE_EQ(s.sectionMs[static_cast<std::size_t>(FrameSection::Ui)], 2.0);
    EXPECT_EQ(timer.history(), (std::vector<double>{10.0, 20.0, 10.0, 40.0}));
}

TEST(FrameTimer, TicksAndScopesMeasureRealTime) {
    FrameTimer timer;
    {
        auto early = timer.Measure(FrameSection::Game);  // before the first frame: counted nowhere
    }
    // This tick only starts the clock; the second one closes the first frame, so two ticks count
    // as one frame.
    timer.Tick();
    {
        auto scope = timer.Measure(FrameSection::Present);
        // A sleep lasts at least as long as asked but may overrun, so the checks have lower bounds
        // and compare the section only with its own frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    timer.Tick();
    const FrameStats s = timer.stats();
    ASSERT_EQ(s.frames, 1);
    EXPECT_GE(s.averageMs, 5.0);
    EXPECT_GE(s.sectionMs[static_cast<std::size_t>(FrameSection::Present)], 5.0);
    EXPECT_LE(s.sectionMs[static_cast<std::size_t>(FrameSection::Present)], s.averageMs);
    EXPECT_EQ(s.sectionMs[static_cast<std::size_t>(FrameSection::Game)], 0.0);
}

}  // namespace
}  // namespace duel
