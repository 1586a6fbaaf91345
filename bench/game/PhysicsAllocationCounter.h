#pragma once
// Counts the allocations Bullet makes through its own allocator (btAlignedAlloc: shapes,
// bodies, broadphase proxies, pair arrays), which bypass operator new and so the
// allocation counter of tests/support. A benchmark that includes this header counts them
// in `gPhysicsAllocationCount` from the start of the program (Bullet's allocator is
// swapped during static initialisation, before any Bullet object exists). Single-threaded.

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstdlib>

namespace duel::bench {

inline std::int64_t gPhysicsAllocationCount = 0;

namespace physics_allocation_detail {
inline void* Allocate(std::size_t size) {
    ++gPhysicsAllocationCount;
    return std::malloc(size);
}
// Bullet's own allocator is malloc and free, so blocks from before the swap free alike.
inline void Free(void* p) {
    std::free(p);
}
inline const bool kInstalled = (btAlignedAllocSetCustom(Allocate, Free), true);
}  // namespace physics_allocation_detail

}  // namespace duel::bench
