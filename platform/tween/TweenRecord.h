#pragma once
// Internal to the tween module: one tween's settings and state, as the manager
// stores it. Records live in the manager's storage at stable addresses and are
// reused after their tween dies (their vectors keep their capacity).

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenChannel.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenManager.h"

namespace duel {

inline constexpr std::uint32_t kNoTween = std::numeric_limits<std::uint32_t>::max();

enum class TweenKind : std::uint8_t { Value, Call, Sequence };

// Indexes of TweenRecord::on, in the order of TweenHandle::Callback.
enum TweenCallback : std::uint8_t {
    kOnStart,
    kOnUpdate,
    kOnStepComplete,
    kOnComplete,
    kOnKill,
    kCallbackCount
};

struct SequenceCallback {
    double at = 0.0;
    std::function<void()> callback;
};

struct TweenRecord {
    // Identity. The generation changes when the tween dies, which makes handles stale.
    std::uint32_t generation = 1;
    std::uint32_t epoch = 0;  // changes when Complete or Restart moves the tween
    bool alive = false;
    TweenKind kind = TweenKind::Value;

    // Settings.
    double duration = 0.0;  // one loop, seconds (a speed until a speed-based tween starts)
    float delay = 0.f;
    int loops = 1;  // -1: for ever (never inside a sequence)
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool speedBased = false;
    bool realTime = false;
    bool autoKill = true;
    bool from = false;
    bool hasTarget = false;
    Ref<Object> target;

    // State.
    bool playing = true;
    bool captured = false;    // start values read (once; Restart keeps them)
    bool startFired = false;  // OnStart fired in this pass
    bool complete = false;
    bool freshPass = true;  // sequences: nothing played yet in this pass or loop
    double delayElapsed = 0.0;
    double time = 0.0;  // seconds played since the delay, over all loops
    std::int64_t loopsDone = 0;
    std::int64_t holdFrame = -1;  // made or restarted in this frame: first advances in the next

    // Nesting.
    std::uint32_t parent = kNoTween;
    double startInParent = 0.0;

    TweenChannel channel;
    std::array<std::function<void()>, kCallbackCount> on;
    std::uint8_t replaced = 0;  // bit per callback set anew while it was running

    // Sequences.
    std::vector<std::uint32_t> children;     // in the order they were added
    std::vector<SequenceCallback> timeline;  // sorted by time, stable
    double lastAddedAt = 0.0;

    bool nested() const { return parent != kNoTween; }
    bool infinite() const { return loops < 0; }
    // All loops, in seconds (infinite for endless loops).
    double span() const {
        return infinite() ? std::numeric_limits<double>::infinity()
                          : duration * static_cast<double>(loops);
    }
};

// The manager's identity in the process-wide object table: handles resolve it
// through the same generation check Refs use, so they read as stale once the
// manager (and its World) is gone.
struct TweenManagerAnchor : Object {
    explicit TweenManagerAnchor(TweenManager& m) : manager(&m) {}
    TweenManager* manager;
};

inline TweenManager::PlayToken TweenManager::TokenOf(const TweenRecord& r) {
    return {r.generation, r.epoch};
}

inline TweenRecord& TweenManager::Rec(std::uint32_t index) const {
    return chunks_[index / kChunkSize][index % kChunkSize];
}

}  // namespace duel
