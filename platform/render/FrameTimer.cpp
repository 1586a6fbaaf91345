/*
 * Collects frame lengths and per-section times in a fixed ring and computes statistics from it on
 * request. Scopes add their time to pending_, and closing a frame moves those sums into the ring
 * and resets them.
 */
#include "platform/render/FrameTimer.h"

#include <algorithm>

namespace duel {

FrameTimer::Scope::Scope(FrameTimer& timer, FrameSection section)
    : timer_(timer), section_(section), start_(Clock::now()) {}

FrameTimer::Scope::~Scope() {
    // Times are added up, so a section measured twice in one frame counts both. The timer must
    // outlive the scope.
    timer_.AddSection(section_,
                      std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
}

FrameTimer::FrameTimer(int window) : frames_(static_cast<std::size_t>(std::max(window, 1))) {}

void FrameTimer::Tick() {
    const Clock::time_point now = Clock::now();
    if (started_) {
        AddFrame(std::chrono::duration<double, std::milli>(now - last_).count());
    } else {
        pending_ = {};  // work before the first frame began belongs to no frame
    }
    started_ = true;
    last_ = now;
}

void FrameTimer::AddFrame(double ms) {
    // Once the ring is full, next_ points at the oldest entry, which is overwritten here.
    frames_[next_] = {ms, pending_};
    pending_ = {};
    next_ = (next_ + 1) % frames_.size();
    count_ = std::min(count_ + 1, frames_.size());
}

void FrameTimer::AddSection(FrameSection section, double ms) {
    // Count is the array's size, not a section, and would index past its end.
    if (section == FrameSection::Count) return;
    pending_[static_cast<std::size_t>(section)] += ms;
}

FrameStats FrameTimer::stats() const {
    FrameStats s;
    s.frames = static_cast<int>(count_);
    if (count_ == 0) return s;
    double total = 0.0;
    // The newest entry lies just before next_. Adding the size first keeps the unsigned index from
    // wrapping below zero: with next_ 0 and 120 entries it is 119.
    s.minMs = frames_[(next_ + frames_.size() - 1) % frames_.size()].ms;
    s.maxMs = s.minMs;
    for (std::size_t i = 0; i < count_; ++i) {
        const Frame& f = frames_[(next_ + frames_.size() - 1 - i) % frames_.size()];
        total += f.ms;
        s.minMs = std::min(s.minMs, f.ms);
        s.maxMs = std::max(s.maxMs, f.ms);
        for (std::size_t k = 0; k < s.sectionMs.size(); ++k) s.sectionMs[k] += f.sections[k];
    }
    const double n = static_cast<double>(count_);
    s.averageMs = total / n;
    // Frames in which a section didn't run count as 0 in its average.
    for (double& section : s.sectionMs) section /= n;
    s.fps = s.averageMs > 0.0 ? 1000.0 / s.averageMs : 0.0;
    return s;
}

std::vector<double> FrameTimer::history() const {
    std::vector<double> out;
    out.reserve(count_);
    // Counting i down goes from oldest to newest: with three frames in 120 entries, next_ is 3 and
    // the indices are 0, 1, 2.
    for (std::size_t i = count_; i > 0; --i)
        out.push_back(frames_[(next_ + frames_.size() - i) % frames_.size()].ms);
    return out;
}

}  // namespace duel
