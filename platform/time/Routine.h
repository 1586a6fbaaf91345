#pragma once
// Routine: a timed sequence written as a C++20 coroutine.
//
//   Routine Blink(Lamp& lamp) {
//       for (;;) {
//           lamp.Toggle();
//           co_await WaitSeconds(0.5);
//       }
//   }
//   RoutineHandle h = scheduler.Start(Blink(lamp), owner);
//
// Calling a routine function only makes the Routine: nothing in its body runs
// until a RoutineScheduler starts it, or another routine co_awaits it. A Routine
// owns its coroutine frame; destroying one that was never started destroys the
// frame (parameters and all).
//
// Inside a routine, co_await accepts only the waits of RoutineWaits.h and other
// Routines: anything else would suspend with nobody to resume it, so it does not
// compile. `co_await Child(...)` runs the child at once, up to its first wait, and
// the parent goes on (in the same pass) when the child finishes; an exception the
// child lets out is thrown again in the parent at that co_await; stopping the
// parent destroys the child with it.
//
// Coroutine frames come from RoutineFramePool: a finished routine's frame is
// reused by the next routine of about its size, so starting routines in a steady
// fight does not touch the heap (game thread only, like the pool).

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/time/RoutineFramePool.h"

namespace duel {

class Routine;
class RoutineScheduler;

namespace detail {

enum class WaitKind : std::uint8_t {
    GameTime,
    RealTime,
    NextFrame,
    EndOfFrame,
    FixedStep,
    Until,
    While
};

// What a suspended routine waits for. `predicate` points into the awaiting
// coroutine's frame and stays valid for as long as the wait does.
struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    bool (*test)(void* predicate) = nullptr;
    void* predicate = nullptr;
};

struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

// The base of every wait a routine may co_await.
struct RoutineAwaitable {};

// Hands the wait of the suspending (innermost) routine `frame` to its scheduler.
// Defined with the scheduler.
void Park(RoutineFrame frame, const WaitRequest& request) noexcept;
// True when the routine chain that `frame` belongs to has been told to stop.
bool StopRequested(RoutineFrame frame) noexcept;

struct ChildAwaiter;

struct RoutinePromise {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    RoutineFrame parent;  // set while this routine runs as another's child
    std::exception_ptr exception;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        // A child hands control straight back to its parent; a top-level routine
        // returns to the scheduler, which then frees its frame.
        std::coroutine_handle<> await_suspend(RoutineFrame self) const noexcept {
            if (RoutineFrame waiting = self.promise().parent) return waiting;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    // The coroutine frame itself (the compiler passes the frame's size to both).
    static void* operator new(std::size_t bytes) { return RoutineFramePool::Allocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept {
        RoutineFramePool::Release(frame, bytes);
    }

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    template <class A>
    requires std::derived_from<std::remove_cvref_t<A>, RoutineAwaitable> A &&
        await_transform(A&& wait)
    const noexcept { return std::forward<A>(wait); }
    ChildAwaiter await_transform(Routine& child) const noexcept;
    ChildAwaiter await_transform(Routine&& child) const noexcept;
};

}  // namespace detail

class [[nodiscard]] Routine {
  public:
    using promise_type = detail::RoutinePromise;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False for a default-made or moved-from Routine.
    bool Valid() const noexcept { return static_cast<bool>(frame_); }
    // True once the body has run to its end (only for a routine run as a child).
    bool Done() const noexcept { return frame_ && frame_.done(); }

  private:
    friend struct detail::RoutinePromise;
    friend struct detail::ChildAwaiter;
    friend class RoutineScheduler;

    explicit Routine(detail::RoutineFrame frame) noexcept : frame_(frame) {}
    detail::RoutineFrame Release() noexcept { return std::exchange(frame_, {}); }
    void Reset() noexcept {
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    detail::RoutineFrame frame_;
};

namespace detail {

inline Routine RoutinePromise::get_return_object() noexcept {
    return Routine(RoutineFrame::from_promise(*this));
}

struct ChildAwaiter {
    Routine& child;

    bool await_ready() const noexcept { return !child.frame_ || child.frame_.done(); }
    std::coroutine_handle<> await_suspend(RoutineFrame parent) const noexcept {
        // A chain told to stop starts nothing new: it stays suspended here and the
        // scheduler destroys it (child included) as soon as control comes back.
        if (StopRequested(parent)) return std::noop_coroutine();
        RoutinePromise& p = child.frame_.promise();
        p.scheduler = parent.promise().scheduler;
        p.slot = parent.promise().slot;
        p.parent = parent;
        return child.frame_;
    }
    void await_resume() const {
        if (child.frame_ && child.frame_.promise().exception) {
            std::rethrow_exception(std::exchange(child.frame_.promise().exception, nullptr));
        }
    }
};

inline ChildAwaiter RoutinePromise::await_transform(Routine& child) const noexcept {
    return ChildAwaiter{child};
}
inline ChildAwaiter RoutinePromise::await_transform(Routine&& child) const noexcept {
    return ChildAwaiter{child};
}

}  // namespace detail

}  // namespace duel
