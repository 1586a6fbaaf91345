#pragma once
// TweenHandle: the caller's view of a tween that lives in a TweenManager.
//
// A handle is a small value (the manager's identity, a slot index and the slot's
// generation); copy it freely and keep it as long as you like. Once the tween is
// killed (by Kill, by completing with auto-kill on, with its target, or with its
// manager's World) the handle is stale: every call on it does nothing and every
// query answers as for a dead tween (not active, elapsed 0). A handle never
// reaches freed memory, even after its World is gone.
//
// A tween added to a Sequence is driven by the sequence: on its handle the calls
// that change timing or play state (delay, loops, real time, speed, pause, play,
// restart, kill, complete) do nothing; ease and callbacks may still be set, and
// the queries still answer. It dies with its sequence.
//
// Main thread only.

#include <cstdint>
#include <functional>

#include "platform/core/Object.h"

namespace duel {

class TweenManager;
struct TweenRecord;

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run back from the end value to the start value
};

class TweenHandle {
  public:
    TweenHandle() = default;

    // Alive: not yet killed. A completed tween kept with SetAutoKill(false) stays active.
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Inside a sequence (driven by it).
    bool IsNested() const;
    // Seconds played since the delay ended: over every loop, or within the current
    // one. 0 while the delay runs.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (-1 for infinite loops). A speed-based
    // tween knows its duration once it has started; until then this is 0.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Play state (root tweens only). Play resumes a paused tween (a completed one
    // stays complete); Pause holds it where it is, delay included.
    void Play();
    void Pause();
    // Back to the very start: the delay runs again and the values jump back to the
    // start values the tween read when it first started (they are not read again).
    // Works on a completed tween kept with SetAutoKill(false). The tween plays.
    void Restart();
    // Jumps to the end (with infinite loops: the end of the current loop), firing
    // the callbacks on the way; then dies unless auto-kill is off.
    void Complete();
    // Kills the tween: with `complete`, Complete() first. OnKill fires.
    void Kill(bool complete = false);

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle&) const = default;

  protected:
    friend class TweenManager;
    TweenHandle(ObjectId manager, std::uint32_t index, std::uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    std::uint32_t index() const { return index_; }
    // The live record, or null when stale.
    TweenRecord* Record() const;
    TweenManager* Manager() const;

    // The settings behind TweenSettings' fluent calls.
    void SetDelayOf(float seconds) const;
    void SetLoopsOf(int loops, LoopType type) const;
    void SetTargetOf(Object* target) const;
    void SetRealTimeOf(bool realTime) const;
    void SetAutoKillOf(bool autoKill) const;
    enum class Callback { Start, Update, StepComplete, Complete, Kill };
    void SetCallbackOf(Callback which, std::function<void()> callback) const;
    // The live record when its timing may still change (a root that has not been
    // added to a sequence), or null.
    TweenRecord* RootRecord() const;

  private:
    ObjectId manager_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace duel
