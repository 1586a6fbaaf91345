#pragma once
// RoutineFramePool: where routine coroutine frames come from. A steady fight
// starts a routine or two with every shot (a cooldown, an enemy's delayed shot);
// rather than going to the heap each time, a finished routine's frame is kept on
// a free list of its size class and handed to the next routine of that class.
//
// Size classes are kClassBytes apart up to kMaxPooledBytes; a frame larger than
// that comes from (and goes back to) the global heap directly. Each class keeps at
// most kMaxCachedPerClass free frames, so a burst of routines does not pin its peak
// memory for the rest of the run; frames beyond that go back to the heap.
//
// Cached frames stay reachable from the pool's own static storage for the whole
// run (leak checkers see them as reachable, not leaked); Trim hands them all back
// to the heap at any time. The storage is trivially destructible, so a frame freed
// during static destruction is still handled.
//
// Not thread-safe: routines run on the game thread only, and so does the pool.

#include <cstddef>

namespace duel {

class RoutineFramePool {
  public:
    static constexpr std::size_t kClassBytes = 64;
    static constexpr std::size_t kMaxPooledBytes = 4096;
    static constexpr std::size_t kMaxCachedPerClass = 256;

    // A block of at least `bytes`, aligned for any ordinary type
    // (__STDCPP_DEFAULT_NEW_ALIGNMENT__). Throws std::bad_alloc like operator new.
    static void* Allocate(std::size_t bytes);
    // Gives back a block from Allocate; `bytes` must be the size it was asked for.
    static void Release(void* block, std::size_t bytes) noexcept;

    // Hands every cached frame back to the heap; returns how many.
    static std::size_t Trim() noexcept;
    // Free frames cached over all classes.
    static std::size_t CachedFrames() noexcept;
};

}  // namespace duel
