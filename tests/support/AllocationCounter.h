#pragma once
// Counts heap allocations, for the tests and benchmarks that show a steady frame
// makes none. Linking `duel_alloc_counter` replaces the global allocation functions
// with ones that add 1 to `gAllocationCount` for every operator new while
// `gCountAllocations` is true (it starts true). Single-threaded use: the counts are
// plain integers.

#include <cstdint>

namespace duel::test {

extern bool gCountAllocations;
extern std::int64_t gAllocationCount;

// The heap allocations `f` makes (counting is off again afterwards).
template <class F>
std::int64_t AllocationsOf(F&& f) {
    gAllocationCount = 0;
    gCountAllocations = true;
    f();
    gCountAllocations = false;
    return gAllocationCount;
}

}  // namespace duel::test
