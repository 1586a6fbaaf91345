#pragma once
// FrameTimer: how long the desktop loop's frames take, over a sliding window of
// the most recent frames, with the time spent in each section of the frame
// (the game's step, drawing the scene, drawing the UI, presenting). Feeds the
// frame-time overlay and the front end's logs.
//
// Use: Measure(section) around each piece of work (a scope), Tick() once per
// frame at the same point of the loop. A frame's length is the time from one
// Tick to the next; section times count towards the frame that Tick closes.
// Tests and tools may feed lengths directly with AddFrame / AddSection.

#include <array>
#include <chrono>
#include <vector>

namespace duel {

enum class FrameSection { Game, Scene, Ui, Present, Count };

struct FrameStats {
    int frames = 0;  // frames in the window
    double averageMs = 0.0;
    double minMs = 0.0;
    double maxMs = 0.0;
    double fps = 0.0;  // 1000 / averageMs; 0 without frames
    // Average per frame over the window, by FrameSection.
    std::array<double, static_cast<std::size_t>(FrameSection::Count)> sectionMs{};
};

class FrameTimer {
  public:
    using Clock = std::chrono::steady_clock;

    class Scope {
      public:
        Scope(FrameTimer& timer, FrameSection section);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        FrameTimer& timer_;
        FrameSection section_;
        Clock::time_point start_;
    };

    // `window`: how many recent frames the statistics cover (at least 1).
    explicit FrameTimer(int window = 120);

    // Closes the frame begun at the previous Tick (the first Tick only starts timing).
    void Tick();
    [[nodiscard]] Scope Measure(FrameSection section) { return Scope(*this, section); }

    // Records a frame of `ms` milliseconds (with the sections added since the last one).
    void AddFrame(double ms);
    // Adds `ms` to a section of the frame being timed.
    void AddSection(FrameSection section, double ms);

    FrameStats stats() const;
    // The window's frame lengths, oldest first (for drawing a graph).
    std::vector<double> history() const;

  private:
    using Sections = std::array<double, static_cast<std::size_t>(FrameSection::Count)>;
    struct Frame {
        double ms = 0.0;
        Sections sections{};
    };

    std::vector<Frame> frames_;  // a ring of `window` entries
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    Sections pending_{};
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace duel
