#pragma once
// The World's clocks. Game time is real time times the time scale (frame time capped
// first), real time is unscaled; fixed steps are taken from game time.
//
// Inside a fixed step `deltaTime()` is the fixed step length, as game code expects
// when it reads the frame time from FixedUpdate.

#include <cstdint>

namespace duel {

class Time {
  public:
    // Game clock (seconds, scaled).
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    // Real clock (seconds, unscaled by the time scale, not capped).
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float realtimeSinceStartup() const { return static_cast<float>(unscaledTime_); }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    // The clocks at full precision (long runs drift in float).
    double timeAsDouble() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float fixedUnscaledDeltaTime() const;
    float timeScale() const { return timeScale_; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    std::int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    int targetFrameRate() const { return targetFrameRate_; }

    // Negative scales are clamped to 0; the fixed step length must stay positive.
    void SetTimeScale(float scale);
    void SetFixedDeltaTime(float seconds);
    void SetMaximumDeltaTime(float seconds);
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Frame loop only: advance the clocks by one frame of `realDt` seconds.
    void BeginFrame(float realDt);
    // Frame loop only: true while another fixed step is due; enters it (fixed time advanced).
    bool EnterNextFixedStep();
    void LeaveFixedStep() { inFixedStep_ = false; }

  private:
    // Accumulated in double so that hours of play do not eat the fixed step's precision.
    double time_ = 0.0;
    float deltaTime_ = 0.f;
    double unscaledTime_ = 0.0;
    float unscaledDeltaTime_ = 0.f;
    double fixedTime_ = 0.0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.f;
    float maximumDeltaTime_ = 1.f / 3.f;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
};

}  // namespace duel
