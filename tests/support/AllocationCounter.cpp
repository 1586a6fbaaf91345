/*
 * Replaces the global allocation operators with versions over malloc and free that keep a count.
 * The throwing forms share one helper, while the nothrow forms count for themselves because they
 * must return null on failure. Memory comes from malloc in both, so each delete here can use free.
 */
#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace duel::test {
bool gCountAllocations = true;
std::int64_t gAllocationCount = 0;
}  // namespace duel::test

namespace {
void* CountedAlloc(std::size_t size) {
    if (duel::test::gCountAllocations) ++duel::test::gAllocationCount;
    // malloc(0) may return null, which would look like a failed allocation, so a request for 0
    // bytes asks for 1.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// GCC cannot see that these operators pair new with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (duel::test::gCountAllocations) ++duel::test::gAllocationCount;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (duel::test::gCountAllocations) ++duel::test::gAllocationCount;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
