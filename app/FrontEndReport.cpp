/*
 * Formats one FrameTimer's statistics as a single line with no newline, which RunPlay puts at the
 * end of its summary.
 */
#include "app/FrontEndReport.h"

#include <fmt/format.h>

#include "platform/render/FrameTimer.h"

namespace duel::app {

std::string DescribeFrameTimes(const FrameTimer& timer) {
    const FrameStats s = timer.stats();
    // The enum's value is the index into sectionMs, so the two must keep the same order.
    auto section = [&](FrameSection which) { return s.sectionMs[static_cast<std::size_t>(which)]; };
    return fmt::format(
        "frame time over the last {} frames: {:.2f} ms average ({:.2f} to {:.2f}), {:.0f} fps; "
        "game {:.2f} ms, scene {:.2f} ms, ui {:.2f} ms, present {:.2f} ms",
        s.frames, s.averageMs, s.minMs, s.maxMs, s.fps, section(FrameSection::Game),
        section(FrameSection::Scene), section(FrameSection::Ui), section(FrameSection::Present));
}

}  // namespace duel::app
