#pragma once
// One line saying how long the front end's frames took (the average over the
// timer's window, the extremes, the frame rate and where the time went).

#include <string>

namespace duel {
class FrameTimer;
}

namespace duel::app {

std::string DescribeFrameTimes(const FrameTimer& timer);

}  // namespace duel::app
