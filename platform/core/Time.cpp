#include "platform/core/Time.h"

#include <algorithm>
#include <cassert>

namespace duel {

float Time::fixedUnscaledDeltaTime() const {
    return timeScale_ > 0.f ? fixedDeltaTime_ / timeScale_ : fixedDeltaTime_;
}

void Time::SetTimeScale(float scale) {
    timeScale_ = std::max(0.f, scale);
}

void Time::SetFixedDeltaTime(float seconds) {
    // A zero step would make the fixed loop spin for ever: keep a sane floor.
    fixedDeltaTime_ = std::max(seconds, 1e-5f);
}

void Time::SetMaximumDeltaTime(float seconds) {
    maximumDeltaTime_ = std::max(seconds, 1e-4f);
}

void Time::BeginFrame(float realDt) {
    assert(realDt >= 0.f && "frame time must not be negative");
    realDt = std::max(0.f, realDt);
    unscaledDeltaTime_ = realDt;
    unscaledTime_ += realDt;
    deltaTime_ = std::min(realDt, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

bool Time::EnterNextFixedStep() {
    // The small tolerance keeps a frame of exactly one step from missing it by a rounding error.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-7) return false;
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

}  // namespace duel
