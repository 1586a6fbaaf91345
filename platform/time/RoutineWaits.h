#pragma once
// The waits a Routine can co_await. When each one resumes is set by the
// scheduler's passes (see RoutineScheduler.h for the full table):
//
//   WaitSeconds(t)   game time: the first after-Update pass whose game time is at
//                    least the game time of the frame it was awaited in plus t;
//                    t <= 0 (or NaN) waits for the next frame.
//   WaitRealtime(t)  the same on real time (not slowed by the time scale).
//   NextFrame()      the next frame's after-Update pass, never the current one's.
//   EndOfFrame()     the end of the current frame (the next frame's end when
//                    awaited during the end-of-frame pass itself).
//   WaitFixedStep()  just after the next fixed step.
//   WaitUntil(p)     goes on at once if p() is already true; otherwise p() is
//   WaitWhile(p)     tested once per after-Update pass until it is true (WaitUntil)
//                    or false (WaitWhile). The predicate is kept inside the
//                    waiting routine's frame: capture by reference freely.

#include "platform/time/Routine.h"

#include <utility>

namespace duel {

namespace detail {

// A wait fully described by its request.
struct ParkingWait : RoutineAwaitable {
    WaitRequest request;

    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineFrame frame) const noexcept { Park(frame, request); }
    void await_resume() const noexcept {}
};

template <class Predicate, bool kResumeWhen>
class PredicateWait : public RoutineAwaitable {
  public:
    explicit PredicateWait(Predicate predicate) : predicate_(std::move(predicate)) {}

    bool await_ready() { return static_cast<bool>(predicate_()) == kResumeWhen; }
    void await_suspend(RoutineFrame frame) noexcept {
        Park(frame,
             WaitRequest{kResumeWhen ? WaitKind::Until : WaitKind::While, 0.0, &Test, &predicate_});
    }
    void await_resume() const noexcept {}

  private:
    static bool Test(void* predicate) {
        return static_cast<bool>((*static_cast<Predicate*>(predicate))());
    }

    Predicate predicate_;
};

}  // namespace detail

struct WaitSeconds : detail::ParkingWait {
    explicit WaitSeconds(double seconds) noexcept
        : ParkingWait{{}, {detail::WaitKind::GameTime, seconds}} {}
};

struct WaitRealtime : detail::ParkingWait {
    explicit WaitRealtime(double seconds) noexcept
        : ParkingWait{{}, {detail::WaitKind::RealTime, seconds}} {}
};

struct NextFrame : detail::ParkingWait {
    NextFrame() noexcept : ParkingWait{{}, {detail::WaitKind::NextFrame}} {}
};

struct EndOfFrame : detail::ParkingWait {
    EndOfFrame() noexcept : ParkingWait{{}, {detail::WaitKind::EndOfFrame}} {}
};

struct WaitFixedStep : detail::ParkingWait {
    WaitFixedStep() noexcept : ParkingWait{{}, {detail::WaitKind::FixedStep}} {}
};

template <class Predicate>
class WaitUntil : public detail::PredicateWait<Predicate, true> {
  public:
    explicit WaitUntil(Predicate predicate)
        : detail::PredicateWait<Predicate, true>(std::move(predicate)) {}
};

template <class Predicate>
class WaitWhile : public detail::PredicateWait<Predicate, false> {
  public:
    explicit WaitWhile(Predicate predicate)
        : detail::PredicateWait<Predicate, false>(std::move(predicate)) {}
};

}  // namespace duel
