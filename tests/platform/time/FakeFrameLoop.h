#pragma once
// A frame loop for routine tests: it steps a game and a real clock by hand and
// calls the scheduler's passes in the engine's order (fixed steps, Update, the
// after-Update pass, LateUpdate, the end-of-frame pass). Stamp() tells where the
// loop is, e.g. "3:after" inside frame 3's after-Update pass.

#include "platform/time/RoutineScheduler.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace duel::test {

class FakeFrameLoop {
  public:
    RoutineScheduler scheduler;
    double realDelta = 0.25;  // exact in binary, so deadlines fall exactly on frames
    double timeScale = 1.0;
    int fixedSteps = 1;  // fixed steps in each coming frame

    double gameTime = 0.0;
    double realTime = 0.0;
    std::int64_t frame = 0;

    // Runs `action` during Update of `atFrame`.
    void AtUpdate(std::int64_t atFrame, std::function<void()> action) {
        updates_[atFrame].push_back(std::move(action));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) StepOne();
    }
    // Steps until `done` or `maxFrames` frames; returns the frames stepped.
    int StepUntil(const std::function<bool()>& done, int maxFrames) {
        int n = 0;
        while (!done() && n < maxFrames) {
            StepOne();
            ++n;
        }
        return n;
    }

    std::string Stamp() const { return fmt::format("{}:{}", frame, phase_); }

  private:
    void StepOne() {
        ++frame;
        realTime += realDelta;
        gameTime += realDelta * timeScale;
        phase_ = "fixed";
        for (int s = 0; s < fixedSteps; ++s) scheduler.ResumeAfterFixedStep();
        phase_ = "update";
        if (auto it = updates_.find(frame); it != updates_.end()) {
            for (auto& action : it->second) action();
        }
        phase_ = "after";
        scheduler.ResumeAfterUpdate(gameTime, realTime, frame);
        phase_ = "late";
        phase_ = "end";
        scheduler.ResumeAtEndOfFrame(frame);
        phase_ = "between";
    }

    std::string phase_ = "before";
    std::map<std::int64_t, std::vector<std::function<void()>>> updates_;
};

// Sets a flag when destroyed: shows that a routine's locals were destroyed.
struct DestroyFlag {
    bool& destroyed;
    std::function<void()> onDestroy;
    ~DestroyFlag() {
        destroyed = true;
        if (onDestroy) onDestroy();
    }
};

}  // namespace duel::test
