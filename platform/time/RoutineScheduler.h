#pragma once
// RoutineScheduler: runs Routines on the frame loop's clocks.
//
// The frame loop calls, every frame and in this order:
//   ResumeAfterFixedStep()                  after each fixed step (none or several)
//   ResumeAfterUpdate(game, real, frame)    after Update, with the frame's clocks
//   ResumeAtEndOfFrame(frame)               at the end of the frame (always, even
//                                           with nothing waiting: it closes the frame)
// The scheduler keeps no clock of its own; it learns the times from these calls.
// A frame begins when the previous frame's ResumeAtEndOfFrame returns, so waits
// begun in fixed steps, in Update, or before the loop's first frame belong to the
// coming frame and count from its clocks.
//
// When waits resume (frame N's game time is the one passed to its after-Update pass):
//   WaitSeconds(t), t > 0   the first after-Update pass whose game time >= T0 + t,
//                           T0 being frame N's game time for a wait begun in frame N
//   WaitSeconds(t), t <= 0  as NextFrame
//   WaitRealtime(t)         likewise on real time
//   NextFrame               the after-Update pass of frame N + 1
//   EndOfFrame              the end-of-frame pass of frame N (N + 1 if begun in it)
//   WaitFixedStep           the pass after the next fixed step
//   WaitUntil / WaitWhile   no wait when already met; else the predicate is tested
//                           once in each after-Update pass
// A wait begun during a pass is never resumed by that same pass. Within a pass,
// routines resume in the order they began waiting.
//
// Start runs a routine at once, up to its first wait (or to its end). A routine
// that ends, throws, or is stopped frees its slot. Stopping destroys the
// coroutine frame, so its locals' destructors run; but a frame is never destroyed
// while it runs: a routine stopped from inside itself (or from a routine or
// callback it called) carries on until it next suspends (a child it then awaits is
// not started), and every destruction asked
// for while any routine is running, or during a pass, happens when the outermost
// of those returns. A stopped routine reads as not running at once.
//
// An exception that leaves a routine is logged as an error naming the owner key
// (and the owner's description, see SetOwnerDescriber), and the routine is
// stopped; the process goes on.
//
// Steady frames (routines only waiting, resuming and waiting again) make no heap
// allocation: the wait lists are preallocated for the number of slots and grow only
// when Start adds slots. Coroutine frames are recycled (RoutineFramePool), so
// starting a routine again once one of its size has ended allocates nothing either.
//
// Not thread-safe: main thread only. Not movable: running frames point at it.

#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace duel {

class RoutineScheduler {
  public:
    // Preallocates room for `expectedRoutines` live routines.
    explicit RoutineScheduler(std::size_t expectedRoutines = 64);
    // Destroys every remaining routine frame (not from inside a routine).
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine and runs it up to its first wait. The handle is already
    // stale if the routine finished (or threw) before waiting. An empty Routine
    // gives a default handle.
    RoutineHandle Start(Routine routine, OwnerKey owner);
    // Stops one routine; false when the handle is stale.
    bool Stop(RoutineHandle handle);
    // Stops every running routine of `owner`; returns how many.
    std::size_t StopAll(OwnerKey owner);

    bool IsRunning(RoutineHandle handle) const;
    // Routines started and not yet finished or stopped (children not counted).
    std::size_t LiveCount() const { return live_; }

    void ResumeAfterFixedStep();
    // Times in seconds since the start; frameCount increases by one each frame.
    void ResumeAfterUpdate(double gameTime, double realTime, std::int64_t frameCount);
    void ResumeAtEndOfFrame(std::int64_t frameCount);

    // Grows the preallocated room to `routines` live routines.
    void Reserve(std::size_t routines);

    // Turns an owner key into words for the error log (e.g. the object's path and
    // the component's type), called only when a routine fails.
    void SetOwnerDescriber(std::function<std::string(OwnerKey)> describe) {
        describeOwner_ = std::move(describe);
    }

  private:
    friend void detail::Park(detail::RoutineFrame, const detail::WaitRequest&) noexcept;
    friend bool detail::StopRequested(detail::RoutineFrame) noexcept;

    struct Slot;
    struct Wait;
    enum class Pass : std::uint8_t { FixedStep, AfterUpdate, EndOfFrame };

    void Park(std::uint32_t slot, detail::RoutineFrame leaf, const detail::WaitRequest& request);
    bool IsStopRequested(std::uint32_t slot) const;
    void RunPass(Pass pass);
    void Resume(std::uint32_t slot);
    void Settle(std::uint32_t slot);
    void RequestStop(std::uint32_t slot);
    void Retire(std::uint32_t slot);
    void FlushIfIdle();
    void Arm(Wait& wait) const;
    bool Current(const Wait& wait) const;
    std::uint32_t AcquireSlot();
    void LogFailure(std::uint32_t slot, const std::exception_ptr& error) const;
    std::vector<Wait>& ListFor(detail::WaitKind kind);

    std::vector<Slot> slots_;
    // One per slot, apart from the slots so that a pass's scan stays in cache:
    // changes whenever the slot starts or stops waiting, and a wait list entry is
    // current only while it holds its slot's serial.
    std::vector<std::uint32_t> serials_;
    std::vector<std::uint32_t> free_;
    std::vector<Wait> fixedStepWaits_;
    std::vector<Wait> afterUpdateWaits_;
    std::vector<Wait> endOfFrameWaits_;
    std::vector<std::uint32_t> doomed_;  // slots whose frames are to be destroyed

    std::function<std::string(OwnerKey)> describeOwner_;
    std::size_t live_ = 0;
    int depth_ = 0;           // > 0 while any routine runs, a pass walks, or frames are destroyed
    bool frameOpen_ = false;  // between a frame's after-Update pass and its end
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    std::int64_t frame_ = 0;
};

}  // namespace duel
